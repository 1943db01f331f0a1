#include "video_upload_fixture.h"

#include <QFileInfo>

using namespace qv;
using namespace qvtest;
using namespace Qt::StringLiterals;

namespace {

using VideoUploadEngineTest = VideoUploadFixture;

// What is left to send goes in part order, each part its own bytes from its
// own offset with its length and nothing of the sign-in; the upload is then
// completed with every ETag as the storage gave it, in ascending order, and
// the record and the video are gone.
TEST_F(VideoUploadEngineTest, SendsOnlyTheMissingPartsAndCompletesInOrder)
{
    struct Case
    {
        const char *name;
        QList<qint64> stored;
        QList<qint64> sent;
        QList<qint64> sizes;
    };
    const QList<Case> cases{
        {"nothing stored", {}, {1, 2, 3}, {100, 100, 50}},
        {"parts 1 and 3 stored", {1, 3}, {2}, {100}},
        {"every part stored", {1, 2, 3}, {}, {}},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        storage.clearRequests();
        backend.clearRequests();
        published.clear();
        PendingUpload record = upload(u"v1"_s, 250, 100);
        for (const qint64 part : item.stored)
            record.etags.insert(part, u"\"etag-%1\""_s.arg(part));
        qint64 left = 0;
        for (const qint64 size : item.sizes)
            left += size;
        EXPECT_EQ(record.sentBytes(), 250 - left);
        EXPECT_EQ(record.remaining(), item.sent);
        seed({record});

        const auto uploads = controller();
        awaitTask(uploads->retry(u"v1"_s));

        EXPECT_EQ(putParts(), item.sent);
        for (qsizetype index = 0; index < storage.requests().size(); ++index) {
            const FixtureServer::Request &put = storage.requests()[index];
            const qint64 part = item.sent[index];
            EXPECT_EQ(put.method, "PUT");
            EXPECT_EQ(put.body, videoBytes((part - 1) * 100, item.sizes[index]));
            EXPECT_EQ(put.header("content-length"), QByteArray::number(item.sizes[index]));
            EXPECT_FALSE(put.hasHeader("authorization"));
            EXPECT_FALSE(put.hasHeader("cookie"));
            EXPECT_FALSE(put.hasHeader("content-type"));
        }
        const QList<QJsonObject> completed = asked(u"Quorvel_tutorCompleteStudentVideoUpload"_s);
        ASSERT_EQ(completed.size(), 1);
        const QJsonArray expected{QJsonObject{{u"number"_s, 1}, {u"eTag"_s, u"\"etag-1\""_s}},
            QJsonObject{{u"number"_s, 2}, {u"eTag"_s, u"\"etag-2\""_s}},
            QJsonObject{{u"number"_s, 3}, {u"eTag"_s, u"\"etag-3\""_s}}};
        EXPECT_EQ(completed[0].value(u"parts").toArray(), expected);
        EXPECT_EQ(phases(u"v1"_s),
            (QList<UploadPhase>{UploadPhase::Sending, UploadPhase::Completing, UploadPhase::Done}));
        EXPECT_EQ(uploads->statuses()[u"v1"_s].sent, 250);
        EXPECT_FALSE(stored());
        EXPECT_FALSE(QFileInfo::exists(record.filePath));
    }
}

// Five failed tries of a part pause 4, 8, 16 and 32 s between them and leave
// the upload waiting for the network with the parts before it stored; after
// a restart only the parts from there on go. No log line names a part's
// address.
TEST_F(VideoUploadEngineTest, AnUploadThatGaveUpResumesAfterARestartFromItsPart)
{
    const VideoUploadLog log;
    const PendingUpload record = upload(u"v7"_s, 700, 100);
    seed({record});
    storageAnswer = [](qint64 part, const FixtureServer::Request &) {
        return part == 4 ? Answer::raw(503, "busy") : taken(part);
    };
    {
        const auto uploads = controller();
        awaitTask(uploads->retry(u"v7"_s));
        EXPECT_EQ(putParts(), (QList<qint64>{1, 2, 3, 4, 4, 4, 4, 4}));
        EXPECT_EQ(pauses, (QList<qint64>{4, 8, 16, 32}));
        const UploadStatus last = uploads->statuses()[u"v7"_s];
        EXPECT_EQ(last.phase, UploadPhase::Waiting);
        EXPECT_EQ(last.error, u"network"_s);
        EXPECT_EQ(last.sent, 300);
        EXPECT_TRUE(asked(u"Quorvel_tutorCompleteStudentVideoUpload"_s).isEmpty());
    }
    ASSERT_TRUE(stored());
    const QJsonObject kept = stored()->at(0).toObject();
    EXPECT_EQ(kept.value(u"etags").toObject(),
        (QJsonObject{{u"1"_s, u"\"etag-1\""_s}, {u"2"_s, u"\"etag-2\""_s}, {u"3"_s, u"\"etag-3\""_s}}));
    EXPECT_TRUE(QFileInfo::exists(record.filePath));
    for (const QString &line : VideoUploadLog::lines()) {
        EXPECT_FALSE(line.contains(u"s3cr3t"_s)) << line.toStdString();
        EXPECT_FALSE(line.contains(QString::number(storage.port()))) << line.toStdString();
    }

    storage.clearRequests();
    storageAnswer = {};
    const auto restarted = controller();
    awaitTask(restarted->resumeAll());
    ASSERT_TRUE(eventually([&] { return restarted->statuses()[u"v7"_s].phase == UploadPhase::Done; }));
    EXPECT_EQ(putParts(), (QList<qint64>{4, 5, 6, 7}));
    EXPECT_FALSE(stored());
}

// A refused part drops its address; the next try asks for that part and up
// to 24 more of the missing ones. Addresses that lapse within a minute are
// not used.
TEST_F(VideoUploadEngineTest, ARefusedPartAsksForItsAddressAndTheNextMissingOnes)
{
    PendingUpload record = upload(u"v30"_s, 300, 10);
    record.etags.insert(1, u"\"etag-1\""_s);
    for (qint64 part = 1; part <= 30; ++part)
        record.urls.insert(part, partAddress(part));
    record.urlsExpireAt = fakeDateStart().addSecs(3600);
    seed({record});
    int refusals = 0;
    storageAnswer = [&refusals](qint64 part, const FixtureServer::Request &) {
        return part == 2 && refusals++ == 0 ? Answer::raw(403, "expired") : taken(part);
    };
    const auto uploads = controller();
    awaitTask(uploads->retry(u"v30"_s));

    const QList<QJsonObject> asks = asked(u"Quorvel_tutorStudentVideoUploadParts"_s);
    ASSERT_FALSE(asks.isEmpty());
    QJsonArray numbers;
    for (int part = 2; part <= 26; ++part)
        numbers.append(part);
    EXPECT_EQ(asks[0].value(u"numbers").toArray(), numbers);
    EXPECT_EQ(putParts().mid(0, 3), (QList<qint64>{2, 2, 3}));
    EXPECT_EQ(pauses, QList<qint64>{4});
    EXPECT_EQ(uploads->statuses()[u"v30"_s].phase, UploadPhase::Done);

    // Addresses about to lapse: asked for again before the first part.
    backend.clearRequests();
    PendingUpload lapsing = upload(u"v31"_s, 30, 10);
    for (qint64 part = 1; part <= 3; ++part)
        lapsing.urls.insert(part, partAddress(part));
    lapsing.urlsExpireAt = fakeDateStart().addSecs(60);
    seed({lapsing});
    const auto again = controller();
    awaitTask(again->retry(u"v31"_s));
    ASSERT_FALSE(asked(u"Quorvel_tutorStudentVideoUploadParts"_s).isEmpty());
    EXPECT_EQ(asked(u"Quorvel_tutorStudentVideoUploadParts"_s)[0].value(u"numbers").toArray(),
        (QJsonArray{1, 2, 3}));
}

// An upload of a coaching not signed in on this device sends nothing and
// says so: "session", not a wait for the network that "Try again" cannot
// end.
TEST_F(VideoUploadEngineTest, ACoachingNotSignedInWaitsForTheSession)
{
    PendingUpload record = upload(u"v2"_s, 250, 100);
    record.coachingCode = u"XYZ999"_s;
    seed({record});
    const auto uploads = controller();
    awaitTask(uploads->resumeAll());
    ASSERT_TRUE(eventually([&] { return uploads->statuses()[u"v2"_s].error.has_value(); }));
    EXPECT_EQ(uploads->statuses()[u"v2"_s].phase, UploadPhase::Waiting);
    EXPECT_EQ(uploads->statuses()[u"v2"_s].error, u"session"_s);
    awaitTask(uploads->retry(u"v2"_s));
    EXPECT_TRUE(storage.requests().isEmpty());
    EXPECT_TRUE(stored());
}

// A session refused when fresh addresses are asked for ends the run waiting
// for the student to sign in again, the stored parts kept.
TEST_F(VideoUploadEngineTest, ARefusedSessionReplacesAWaitForTheNetwork)
{
    PendingUpload record = upload(u"v3"_s, 200, 100);
    record.etags.insert(1, u"\"etag-1\""_s);
    record.urls.insert(2, partAddress(2));
    seed({record});
    storageAnswer = [](qint64, const FixtureServer::Request &) { return Answer::raw(403, "expired"); };
    backendAnswer = [](const QString &field, const QJsonObject &) -> std::optional<Answer> {
        if (field == u"Quorvel_tutorStudentVideoUploadParts")
            return Answer::raw(401, "{}");
        return std::nullopt;
    };
    const auto uploads = controller();
    awaitTask(uploads->retry(u"v3"_s));

    const UploadStatus last = uploads->statuses()[u"v3"_s];
    EXPECT_EQ(last.phase, UploadPhase::Waiting);
    EXPECT_EQ(last.error, u"session"_s);
    EXPECT_EQ(last.sent, 100);
    EXPECT_TRUE(stored());
}

// The backend refusing the completion keeps the record and the video, often
// the only copy: the upload waits with the backend's message for another
// try or a stop.
TEST_F(VideoUploadEngineTest, ARefusedCompletionKeepsTheVideo)
{
    const PendingUpload record = upload(u"v4"_s, 250, 100);
    seed({record});
    backendAnswer = [](const QString &field, const QJsonObject &) -> std::optional<Answer> {
        if (field == u"Quorvel_tutorCompleteStudentVideoUpload")
            return Answer::businessError(u"Parts are still arriving"_s, field);
        return std::nullopt;
    };
    const auto uploads = controller();
    awaitTask(uploads->retry(u"v4"_s));

    const UploadStatus last = uploads->statuses()[u"v4"_s];
    EXPECT_EQ(last.phase, UploadPhase::Waiting);
    EXPECT_EQ(last.error, u"Parts are still arriving"_s);
    EXPECT_EQ(last.sent, 250);
    ASSERT_TRUE(stored());
    EXPECT_EQ(stored()->at(0).toObject().value(u"etags").toObject().size(), 3);
    EXPECT_TRUE(QFileInfo::exists(record.filePath));

    backendAnswer = {};
    awaitTask(uploads->retry(u"v4"_s));
    EXPECT_EQ(uploads->statuses()[u"v4"_s].phase, UploadPhase::Done);
    EXPECT_EQ(putParts(), (QList<qint64>{1, 2, 3}));
}

// A video whose file is gone: the backend's upload is aborted and the
// record goes, with "missing".
TEST_F(VideoUploadEngineTest, AMissingFileAbortsTheUpload)
{
    const PendingUpload record = upload(u"v5"_s, 250, 100);
    QFile::remove(record.filePath);
    seed({record});
    const auto uploads = controller();
    awaitTask(uploads->retry(u"v5"_s));

    EXPECT_EQ(asked(u"Quorvel_tutorAbortStudentVideoUpload"_s).size(), 1);
    EXPECT_EQ(uploads->statuses()[u"v5"_s].phase, UploadPhase::Failed);
    EXPECT_EQ(uploads->statuses()[u"v5"_s].error, u"missing"_s);
    EXPECT_TRUE(storage.requests().isEmpty());
    EXPECT_FALSE(stored());
}

// Stopped while a part is on its way: the part ends, but nothing of the
// video is published or stored after, and completion is not asked for.
TEST_F(VideoUploadEngineTest, CancelDuringAPartEndsTheUploadQuietly)
{
    const PendingUpload record = upload(u"v6"_s, 250, 100);
    seed({record});
    const auto uploads = controller();
    std::optional<QCoro::Task<>> cancelling;
    storageAnswer = [&](qint64 part, const FixtureServer::Request &) {
        if (part == 2 && !cancelling)
            cancelling.emplace(uploads->cancel(u"v6"_s));
        return taken(part);
    };
    awaitTask(uploads->retry(u"v6"_s));
    ASSERT_TRUE(cancelling);
    awaitTask(std::move(*cancelling));

    EXPECT_EQ(putParts(), (QList<qint64>{1, 2}));
    EXPECT_FALSE(uploads->statuses().contains(u"v6"_s));
    EXPECT_TRUE(asked(u"Quorvel_tutorCompleteStudentVideoUpload"_s).isEmpty());
    EXPECT_EQ(asked(u"Quorvel_tutorAbortStudentVideoUpload"_s).size(), 1);
    EXPECT_FALSE(stored());
    EXPECT_FALSE(QFileInfo::exists(record.filePath));
}

// Runs of two videos side by side each keep the other's stored parts.
TEST_F(VideoUploadEngineTest, RunsOfTwoVideosKeepEachOthersParts)
{
    seed({upload(u"a"_s, 300, 100), upload(u"b"_s, 300, 100)});
    storageAnswer = [](qint64 part, const FixtureServer::Request &) {
        return part == 3 ? Answer::raw(500, "down") : taken(part);
    };
    const auto uploads = controller();
    awaitTask(uploads->resumeAll());
    ASSERT_TRUE(eventually([&] {
        return uploads->statuses()[u"a"_s].error == u"network"_s
            && uploads->statuses()[u"b"_s].error == u"network"_s && uploads->statuses()[u"a"_s].sent == 200
            && uploads->statuses()[u"b"_s].sent == 200 && pauses.size() == 8;
    }));
    ASSERT_TRUE(eventually([&] { return storage.requests().size() == 14; }));
    const std::optional<QJsonArray> list = stored();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2);
    for (const QJsonValue kept : *list)
        EXPECT_EQ(kept.toObject().value(u"etags").toObject().size(), 2);
}

// A status published while another of the same phase and error stands is
// dropped unless progress moved by a percentage point or reached 100 %.
TEST_F(VideoUploadEngineTest, ProgressIsPublishedInStepsOfAPercent)
{
    const PendingUpload record = upload(u"v8"_s, 1'000'000, 1'000'000);
    seed({record});
    const auto uploads = controller();
    awaitTask(uploads->retry(u"v8"_s));
    double last = -1;
    for (const auto &map : published) {
        const UploadStatus &status = map[u"v8"_s];
        if (status.phase != UploadPhase::Sending)
            continue;
        if (last >= 0 && status.progress() < 1) {
            EXPECT_GE(status.progress() - last, 0.01);
        }
        last = status.progress();
    }
    EXPECT_EQ(last, 1.0);
    EXPECT_EQ(uploads->statuses()[u"v8"_s].phase, UploadPhase::Done);
}

} // namespace
