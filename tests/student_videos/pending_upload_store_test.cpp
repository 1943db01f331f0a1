/*
 * Checks how a partly sent video upload is written as text, read back and kept in a key-value
 * store. One sample record is the base for the store cases, and the variants differ from it in a
 * single field or a single piece of text. The store keeps its uploads as one JSON list under one
 * key, so the tests compare that whole text after a change. Its calls are tasks, and each is
 * awaited before the next one starts.
 */
#include "features/student_videos/part_upload.h"
#include "features/student_videos/pending_upload.h"
#include "features/student_videos/pending_upload_store.h"
#include "session/store_keys.h"

#include "await_task.h"
#include "fake_clock.h"
#include "held_key_value_store.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;
using namespace Qt::StringLiterals;

namespace {

PendingUpload storedUploadSample()
{
    PendingUpload upload;
    upload.coachingCode = u"ABC123"_s;
    upload.videoId = u"v1"_s;
    upload.kind = StudentVideoKind::Lecture;
    upload.targetId = u"lecture-1"_s;
    upload.title = u"Newton's laws"_s;
    upload.filePath = u"/videos/v1.mp4"_s;
    upload.sizeBytes = 250;
    upload.partSize = 100;
    upload.partCount = 3;
    // Parts 1 and 3 are done and part 2 is still to be sent, so it is the one with a URL. A gap in
    // the middle shows that progress is not just a count from the front.
    upload.etags = {{1, u"\"a1\""_s}, {3, u"\"a3\""_s}};
    upload.urls = {{2, u"https://store.example/2?sig=x"_s}};
    upload.urlsExpireAt = fakeDateStart().addSecs(3600);
    // The odd half second makes sure that milliseconds survive storing: the start of 01:46:40 less
    // 1500 ms is written as 01:46:38.500.
    upload.startedAt = fakeDateStart().addMSecs(-1500);
    return upload;
}

// Joins the items as they are, without checking them, so a test can also slip in something that is
// no object. A comma is added once something follows the bracket; no items give "[]".
QString storedUploadsText(const QList<QByteArray> &items)
{
    QByteArray text("[");
    for (const QByteArray &item : items)
        text += (text.size() > 1 ? "," : "") + item;
    return QString::fromUtf8(text + ']');
}

// The stored form keeps its key order and reads back as it was written.
TEST(PendingUploadTest, StoredFormReadsBackUnchanged)
{
    const PendingUpload upload = storedUploadSample();
    const QByteArray text = upload.toJsonText();
    EXPECT_EQ(text,
        R"({"coachingCode":"ABC123","videoId":"v1","kind":"LECTURE","targetId":"lecture-1",)"
        R"("title":"Newton's laws","filePath":"/videos/v1.mp4","sizeBytes":250,"partSize":100,)"
        R"("partCount":3,"etags":{"1":"\"a1\"","3":"\"a3\""},"urls":{"2":"https://store.example/2?sig=x"},)"
        R"("urlsExpireAt":"2001-09-09T02:46:40.000Z","startedAt":"2001-09-09T01:46:38.500Z"})");
    EXPECT_EQ(PendingUpload::fromJson(QJsonDocument::fromJson(text).object(), QDateTime()), upload);
    // 250 bytes in parts of 100 make 100, 100 and 50. Parts 1 and 3 have etags, so 100 + 50 = 150
    // bytes are sent. Part 4 lies past the last one and has length 0.
    EXPECT_EQ(upload.sentBytes(), 150);
    EXPECT_EQ(upload.remaining(), QList<qint64>{2});
    EXPECT_EQ(upload.partLength(3), 50);
    EXPECT_EQ(upload.partLength(4), 0);
}

// A part has 60 s until the storage answers, and a second more for every
// whole 16 KiB it holds.
TEST(PendingUploadTest, APartsTimeLimitGrowsWithItsLength)
{
    // 16,383 bytes hold no whole 16 KiB and add nothing, while one byte more adds a second. 5 MiB
    // are 320 such pieces, so 60 + 320 = 380 s.
    const QList<std::pair<qint64, qint64>> cases{
        {0, 60}, {16'383, 60}, {16'384, 61}, {20 * 16'384, 80}, {5 * 1024 * 1024, 380}};
    for (const auto &[length, seconds] : cases)
        EXPECT_EQ(partTimeLimit(length).count(), seconds) << length;
}

// Each stored upload is read on its own: one that cannot be read is left
// out and the others go on; text that is no list gives none.
TEST(PendingUploadStoreTest, ABadStoredUploadCostsOnlyItself)
{
    const QByteArray good = storedUploadSample().toJsonText();
    QByteArray other = good;
    // A replace that finds nothing leaves the text as it is, so these variants work only while
    // toJsonText writes the fields in exactly this form.
    other.replace(R"("videoId":"v1")", R"("videoId":"v2")");
    QByteArray badPart = good;
    // One unreadable part key makes the whole record drop out, not just that part.
    badPart.replace(R"("1":"\"a1\"")", R"("one":"\"a1\"")");
    QByteArray noFile = good;
    noFile.replace(R"("filePath":"/videos/v1.mp4",)", "");
    struct Case
    {
        const char *name;
        std::optional<QString> text;
        QStringList videoIds;
    };
    const QList<Case> cases{
        {"nothing stored", std::nullopt, {}},
        {"empty text", u""_s, {}},
        {"not JSON", u"[{"_s, {}},
        {"not a list", u"{}"_s, {}},
        {"two good", storedUploadsText({good, other}), {u"v1"_s, u"v2"_s}},
        {"a part key that is no number", storedUploadsText({badPart, other}), {u"v2"_s}},
        {"no file path", storedUploadsText({other, noFile}), {u"v2"_s}},
        {"not an object", storedUploadsText({"7", good}), {u"v1"_s}},
        {"a second record of one video", storedUploadsText({good, good}), {u"v1"_s}},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        HeldKeyValueStore keys;
        // A missing key and an empty text are different starting points, though the last
        // comparison treats them alike, as a null and an empty QString are equal.
        if (item.text)
            keys.values.insert(StoreKeys::videoUploads(), *item.text);
        PendingUploadStore store(keys, [] { return fakeDateStart(); });
        QStringList ids;
        for (const PendingUpload &upload : awaitTask(store.load()))
            ids.append(upload.videoId);
        // The order counts too: uploads come back in the order in which they are stored.
        EXPECT_EQ(ids, item.videoIds);
        // Reading changes nothing stored.
        EXPECT_EQ(keys.values.value(StoreKeys::videoUploads()), item.text.value_or(QString()));
    }
}

// Changes go through the list in memory: a replace writes the whole list,
// a record not stored is never written back, and the last removal deletes
// the key.
TEST(PendingUploadStoreTest, ChangesRewriteTheListAndTheLastRemovalDeletesTheKey)
{
    HeldKeyValueStore keys;
    PendingUpload first = storedUploadSample();
    PendingUpload second = first;
    second.videoId = u"v2"_s;
    keys.values.insert(
        StoreKeys::videoUploads(), storedUploadsText({first.toJsonText(), second.toJsonText()}));
    PendingUploadStore store(keys, [] { return fakeDateStart(); });

    first.etags.insert(2, u"\"a2\""_s);
    // No load comes first, so the store has to find the stored list by itself. The changed record
    // keeps its place before v2.
    EXPECT_TRUE(awaitTask(store.replace(first)));
    EXPECT_EQ(keys.values.value(StoreKeys::videoUploads()),
        storedUploadsText({first.toJsonText(), second.toJsonText()}));
    PendingUpload stranger = first;
    stranger.videoId = u"v9"_s;
    // The text compared after the next removal holds v2 alone, which also shows that v9 was not
    // added.
    EXPECT_FALSE(awaitTask(store.replace(stranger)));

    awaitTask(store.remove(u"v1"_s));
    EXPECT_EQ(keys.values.value(StoreKeys::videoUploads()), storedUploadsText({second.toJsonText()}));
    awaitTask(store.remove(u"v2"_s));
    // A missing key reads as a null string, whereas a stored empty list would read as "[]" and
    // fail here.
    EXPECT_EQ(keys.values.value(StoreKeys::videoUploads()), QString());
    EXPECT_TRUE(awaitTask(store.load()).isEmpty());
}

} // namespace
