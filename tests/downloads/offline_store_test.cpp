// The offline store on a temporary folder, the playlist helpers, and the
// loopback server through real HTTP requests.
#include "print_qstring.h"

#include "api/live_models.h"
#include "await_task.h"
#include "downloads/download_record.h"
#include "downloads/download_texts.h"
#include "downloads/offline_playlist.h"
#include "downloads/offline_server.h"
#include "downloads/offline_store.h"
#include "session/memory_key_value_store.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <QCoroNetworkReply>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// 24 base64 characters with two pads stand for 16 bytes, the size of an AES-128 key.
const QString keyBase64 = u"AAECAwQFBgcICQoLDA0ODw=="_s;

// The key address here is the one in the playlist below; localPlaylist needs the two to match to
// point the tag at the local key.
OfflineVideo video(const QString &materialId, const QString &playlist)
{
    OfflineVideo v;
    v.materialId = materialId;
    v.courseId = u"c1"_s;
    v.title = u"Lesson "_s + materialId;
    v.rendition = u"360p"_s;
    v.playlist = playlist;
    v.keyUri = u"https://cdn.example/k/1"_s;
    v.key = keyBase64;
    v.bytes = 1000;
    v.segmentCount = 0; // an announced count may be missing
    return v;
}

// Three segments, while the record announces none. Code that needs the true count has to take it
// from this text.
const QString threeSegments = u"#EXTM3U\n#EXT-X-KEY:METHOD=AES-128,URI=\"https://cdn.example/k/1\"\n"
                              u"#EXTINF:2,\nhttps://cdn.example/a.ts\n#EXTINF:2,\nhttps://cdn.example/b.ts\n"
                              u"#EXTINF:2,\nhttps://cdn.example/c.ts\n#EXT-X-ENDLIST\n"_s;

class OfflineStoreTest : public ::testing::Test
{
protected:
    // Stores made in one test share the folder and the key store and differ only by owner, which
    // is how a second student is set up later.
    OfflineStore store(const QString &owner = OfflineStore::ownerOf(u"DEMO"_s, u"s1"_s))
    {
        return OfflineStore([this] { return root.path() + u"/qv-offline"_s; }, owner, keys);
    }
    // A missing file reads as empty, so comparing with the expected content also catches a file
    // that was never written.
    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir root;
    MemoryKeyValueStore keys;
};

TEST_F(OfflineStoreTest, FolderNamesNeverCollideAndRefuseAnEmptyId)
{
    // "a-b" + "c" and "a" + "b-c", and ids that differ only by characters a
    // replacement would merge, get different names.
    EXPECT_NE(OfflineStore::ownerOf(u"a-b"_s, u"c"_s), OfflineStore::ownerOf(u"a"_s, u"b-c"_s));
    // Replacing the slash with an underscore would give both ids the same folder.
    EXPECT_NE(OfflineStore::folderName(u"a/b"_s), OfflineStore::folderName(u"a_b"_s));
    // The emoji is two UTF-16 units, so replacing unit by unit would turn it into "x__".
    EXPECT_NE(OfflineStore::folderName(u"x\U0001F600"_s), OfflineStore::folderName(u"x__"_s));
    // With no slash and no dot left, an id such as "../.." cannot lead out of the owner's folder.
    for (const QString &id : {u"a/b"_s, u"../.."_s, u"a b.c"_s}) {
        const QString name = OfflineStore::folderName(id);
        EXPECT_FALSE(name.contains(u'/') || name.contains(u'.') || name.contains(u' ')) << name.toStdString();
    }
    // An empty name would make the download's folder the owner's folder itself, and removing that
    // download would take all the others with it.
    EXPECT_THROW(OfflineStore::folderName(QString()), std::invalid_argument);
    // Key names are not paths, so the material id goes in unchanged, slash included.
    EXPECT_EQ(OfflineStore::keyName(u"own"_s, u"m/1"_s), u"offline-key/own/m/1"_s);
}

TEST_F(OfflineStoreTest, CreateWritesPlaylistKeyAndRecordAndDeleteRemovesThem)
{
    const OfflineStore s = store();
    const OfflineVideo v = video(u"m/1"_s, threeSegments);
    qvtest::awaitTask(s.create(v, DownloadRecord::fromOffline(v)));

    const QString dir = s.dirOf(u"m/1"_s);
    // Despite its extension the stored file is JSON: the original playlist text and, beside it,
    // the key address that localPlaylist later needs.
    const QJsonObject playlist = QJsonDocument::fromJson(readAll(dir + u"/playlist.m3u8"_s)).object();
    EXPECT_EQ(playlist.value(u"playlist"_s).toString(), threeSegments);
    EXPECT_EQ(playlist.value(u"keyUri"_s).toString(), v.keyUri);
    // The key is kept in the key store, under a name with owner and material.
    EXPECT_EQ(keys.values().value(OfflineStore::keyName(s.owner(), u"m/1"_s)), keyBase64);
    // Compared byte for byte, so the order of the fields and the explicit nulls are part of the
    // format.
    EXPECT_EQ(readAll(dir + u"/meta.json"_s),
        QByteArray(
            R"({"materialId":"m/1","courseId":"c1","title":"Lesson m/1","rendition":"360p","bytes":1000,)"
            R"("segmentCount":0,"done":0,"durationSeconds":null,"posterUrl":null,"watermark":"",)"
            R"("status":"downloading","error":null})"));
    // The store keeps base64 text, but key() hands out the decoded bytes.
    EXPECT_EQ(qvtest::awaitTask(s.key(u"m/1"_s)), QByteArray::fromBase64(keyBase64.toLatin1()));

    qvtest::awaitTask(s.remove(u"m/1"_s));
    EXPECT_FALSE(QDir(dir).exists());
    // Removal has to reach both places: a key left behind would outlive its download.
    EXPECT_FALSE(keys.values().contains(OfflineStore::keyName(s.owner(), u"m/1"_s)));
    // A worker's late save does not bring the folder back.
    s.save(DownloadRecord::fromOffline(v));
    EXPECT_FALSE(QDir(dir).exists());
}

TEST_F(OfflineStoreTest, SaveReplacesTheRecordWhole)
{
    const OfflineStore s = store();
    const OfflineVideo v = video(u"m1"_s, threeSegments);
    DownloadRecord record = DownloadRecord::fromOffline(v);
    qvtest::awaitTask(s.create(v, record));
    // A write torn by a kill leaves a temporary file beside the record; the
    // record itself is only ever replaced by rename.
    QFile torn(s.dirOf(u"m1"_s) + u"/meta.json.tmp"_s);
    ASSERT_TRUE(torn.open(QIODevice::WriteOnly));
    torn.write(R"({"materialId":"m1","ti)");
    torn.close();
    // Saves over the existing record while the leftover temporary file is still there, which must
    // neither block the save nor end up in the result.
    s.save(record.with(2, DownloadStatus::Paused));
    const QList<DownloadRecord> loaded = s.load();
    // One record, so load does not take the temporary file for a download.
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0], record.with(2, DownloadStatus::Paused));
    const QStringList files = QDir(s.dirOf(u"m1"_s)).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 3)
        << files.join(u", "_s).toStdString(); // meta.json, its torn .tmp, playlist.m3u8
}

TEST_F(OfflineStoreTest, LoadListsDamagedRecordsAndFailsOnAnUnreadableOwnerFolder)
{
    const OfflineStore s = store();
    // All four start as proper downloads; three are then spoilt in different ways and "good" is
    // the control.
    for (const QString &id : {u"good"_s, u"typed"_s, u"broken"_s, u"bare"_s}) {
        const OfflineVideo v = video(id, threeSegments);
        qvtest::awaitTask(s.create(v, DownloadRecord::fromOffline(v)));
    }
    // Writes past the store, straight into the record file. Opening with WriteOnly cuts the old
    // content, so only the given text remains.
    const auto overwrite = [&](const QString &id, const QByteArray &text) {
        QFile file(s.dirOf(id) + u"/meta.json"_s);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // Valid JSON with a number where the title's text belongs.
    overwrite(u"typed"_s, R"({"materialId":"typed","title":5})");
    // This text no longer holds an id, yet the record must still come back under its own, or it
    // could not be deleted.
    overwrite(u"broken"_s, "{not json");
    QFile::remove(s.dirOf(u"bare"_s) + u"/meta.json"_s); // a creation cut short: not a download

    QMap<QString, DownloadRecord> found;
    for (const DownloadRecord &record : s.load())
        found.insert(record.materialId, record);
    // QMap sorts its keys, so the comparison does not depend on the order in which load lists the
    // folders. "bare" is absent.
    ASSERT_EQ(found.keys(), (QStringList{u"broken"_s, u"good"_s, u"typed"_s}));
    EXPECT_FALSE(found[u"good"_s].damaged);
    EXPECT_TRUE(found[u"typed"_s].damaged);
    EXPECT_TRUE(found[u"broken"_s].damaged);
    // A damaged download can be deleted.
    qvtest::awaitTask(s.remove(u"typed"_s));
    EXPECT_EQ(s.load().size(), 2);

    // An owner folder that cannot be listed (here a file in its place).
    ASSERT_TRUE(QDir(s.ownerDir()).removeRecursively());
    // A plain file at the folder's path makes listing fail whatever rights the user running the
    // tests has.
    QFile blocker(s.ownerDir());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // An exception and not an empty list, so that an unreadable folder is not mistaken for having
    // no downloads.
    EXPECT_THROW(s.load(), OfflineStoreException);
}

TEST_F(OfflineStoreTest, RecordsReadTolerantlyButRefuseWrongTypes)
{
    struct Case
    {
        const char *json;
        bool readable;
        DownloadStatus status;
    };
    // Missing fields, nulls and unknown status words are tolerated, and the status falls back to
    // Paused. A wrong type is refused, and so is a number outside 64 bits: 1e300 is far above the
    // range and -1e19 lies below its lower end of about -9.2e18. For refused rows the status is
    // only a filler.
    const Case cases[] = {
        {R"({"materialId":"m","status":"ready","done":3.9})", true, DownloadStatus::Ready},
        {R"({"materialId":"m","status":"nonsense"})", true, DownloadStatus::Paused},
        {R"({"materialId":"m"})", true, DownloadStatus::Paused},
        {R"({"materialId":"m","posterUrl":null,"error":null,"durationSeconds":null})", true,
            DownloadStatus::Paused},
        {R"({"title":"no id"})", false, DownloadStatus::Paused},
        {R"({"materialId":"m","bytes":"5"})", false, DownloadStatus::Paused},
        {R"({"materialId":"m","bytes":1e300})", false, DownloadStatus::Paused},
        {R"({"materialId":"m","done":-1e19})", false, DownloadStatus::Paused},
        {R"({"materialId":"m","error":1})", false, DownloadStatus::Paused},
    };
    for (const Case &c : cases) {
        const QJsonObject json = QJsonDocument::fromJson(c.json).object();
        if (!c.readable) {
            EXPECT_THROW(DownloadRecord::fromJson(json), std::runtime_error) << c.json;
            continue;
        }
        const DownloadRecord record = DownloadRecord::fromJson(json);
        EXPECT_EQ(record.status, c.status) << c.json;
    }
    // A fraction is cut off, not rounded: 3.9 gives 3.
    EXPECT_EQ(DownloadRecord::fromJson(QJsonDocument::fromJson(cases[0].json).object()).done, 3);
}

TEST(OfflinePlaylist, SegmentsAndTheLocalPlaylist)
{
    // Mixes CRLF, LF and a lone CR, with blank and indented lines, as all three line ends have to
    // split the text.
    const QString messy
        = u"#EXTM3U\r\n#EXT-X-KEY:METHOD=AES-128,URI=\"https://k/1\",IV=0x1\r\n\r\n"
          u"  #EXTINF:2,\r\n   https://cdn/a.ts  \r\n#EXT-X-KEY:METHOD=AES-128,URI=\"https://k/2\"\r"
          u"#EXTINF:2,\nhttps://cdn/b.ts\n"_s;
    // A lone CR that did not split would glue the second key tag to the #EXTINF after it.
    EXPECT_EQ(segmentUrls(messy), (QStringList{u"https://cdn/a.ts"_s, u"https://cdn/b.ts"_s}));
    EXPECT_EQ(segmentUrls(messy), segmentUrls(QString(messy).replace(u"\r\n"_s, u"\n"_s)));
    // Only the tag with the given key address is pointed at "key"; the other keeps its own.
    // Segments are numbered from zero in playlist order, which ties s0.ts to segmentFile(id, 0).
    // Indents go, the blank line stays, and every line ends in LF.
    EXPECT_EQ(localPlaylist(messy, u"https://k/1"_s),
        u"#EXTM3U\n#EXT-X-KEY:METHOD=AES-128,URI=\"key\",IV=0x1\n\n#EXTINF:2,\ns0.ts\n"
        u"#EXT-X-KEY:METHOD=AES-128,URI=\"https://k/2\"\n#EXTINF:2,\ns1.ts\n"_s);
}

// The loopback server over a store in a temporary folder.
class OfflineServerTest : public OfflineStoreTest, public OfflineCatalog
{
protected:
    // The fixture is the catalog the server asks, so a test changes who is signed in by assigning
    // signedIn. Null stands for nobody.
    std::shared_ptr<const OfflineStore> currentStore() const override { return signedIn; }
    std::optional<DownloadRecord> record(const QString &materialId) const override
    {
        return records.contains(materialId) ? std::optional(records[materialId]) : std::nullopt;
    }

    void SetUp() override
    {
        signedIn = std::make_shared<OfflineStore>(store());
        const OfflineVideo v = video(u"m 1/x"_s, threeSegments);
        qvtest::awaitTask(signedIn->create(v, DownloadRecord::fromOffline(v)));
        // The record says ready with three segments done, although one file is renamed below. A
        // 404 for that segment therefore comes from the missing file and not from the status.
        records.insert(v.materialId, DownloadRecord::fromOffline(v).with(3, DownloadStatus::Ready));
        for (int i = 0; i < 3; ++i)
            writeFile(signedIn->segmentFile(v.materialId, i), "segment-" + QByteArray::number(i));
        // One beyond the playlist's count, and one still being fetched.
        writeFile(signedIn->segmentFile(v.materialId, 3), "extra");
        // Leaves segment 2 with only its .part name, as during a fetch.
        QFile::rename(
            signedIn->segmentFile(v.materialId, 2), signedIn->segmentFile(v.materialId, 2) + u".part"_s);
    }
    // Returns void because ASSERT needs that. A failure here ends only this helper, not the test
    // that called it.
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    struct Reply
    {
        // Stays 0 when no HTTP answer came, for instance when the connection was refused.
        int status = 0;
        QByteArray body;
        QByteArray contentType;
        QByteArray cacheControl;
        QByteArray contentLength;
    };
    // sendCustomRequest takes the verb as text, so one helper covers GET, HEAD and POST.
    Reply get(const QString &address, const QByteArray &method = "GET")
    {
        std::unique_ptr<QNetworkReply> reply(
            network.sendCustomRequest(QNetworkRequest(QUrl(address)), method));
        qvtest::awaitTask([&]() -> QCoro::Task<> {
            co_await qCoro(reply.get()).waitForFinished(std::chrono::seconds(10));
        }());
        // The body is read before the reply is destroyed on return, and the fields are filled in
        // the order they are declared.
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
            reply->rawHeader("content-type"), reply->rawHeader("cache-control"),
            reply->rawHeader("content-length")};
    }

    std::shared_ptr<OfflineStore> signedIn;
    QMap<QString, DownloadRecord> records;
    QNetworkAccessManager network;
};

TEST_F(OfflineServerTest, AnswersByItsTable)
{
    OfflineServer server(*this);
    const QString playlist = server.urlFor(records[u"m 1/x"_s]);
    ASSERT_TRUE(playlist.startsWith(u"http://127.0.0.1:"_s));
    // Both the space and the slash of "m 1/x" are encoded, so the id remains one part of the path.
    ASSERT_TRUE(playlist.endsWith(u"/m%201%2Fx/360p.m3u8"_s)) << playlist.toStdString();
    // Everything up to the last slash, so other names can be asked for under the same token and
    // material.
    const QString base = playlist.left(playlist.lastIndexOf(u'/') + 1);
    const QString token = server.token();
    // The part before the token, used below to build addresses with a wrong token or none.
    const QString origin = playlist.left(playlist.indexOf(token));

    const Reply list = get(playlist);
    EXPECT_EQ(list.status, 200);
    EXPECT_EQ(list.contentType, "application/vnd.apple.mpegurl");
    // The served playlist is the rewritten one, so a player fetches key and segments from this
    // server and not from the addresses in the original.
    EXPECT_EQ(list.body, localPlaylist(threeSegments, u"https://cdn.example/k/1"_s).toUtf8());

    const Reply key = get(base + u"key"_s);
    EXPECT_EQ(key.status, 200);
    EXPECT_EQ(key.contentType, "application/octet-stream");
    EXPECT_EQ(key.body, QByteArray::fromBase64(keyBase64.toLatin1()));

    // The announced count was 0; the stored playlist has three segments.
    const Reply segment = get(base + u"s001.ts"_s);
    // "s001" is read as number 1, so leading zeros are accepted.
    EXPECT_EQ(segment.status, 200);
    EXPECT_EQ(segment.contentType, "video/mp2t");
    // "segment-1" has nine bytes.
    EXPECT_EQ(segment.contentLength, "9");
    EXPECT_EQ(segment.body, "segment-1");

    struct Case
    {
        QString address;
        QByteArray method;
        int status;
    };
    // Swaps the first character for a different one of the same alphabet, so that only the value
    // is wrong and not the length or form.
    const QString wrongToken = QString(token).replace(0, 1, token[0] == u'a' ? u"b"_s : u"a"_s);
    // One status for every refusal, so the answer does not tell a wrong token from an unknown
    // download or a missing file. The twenty-digit number is too large for 64 bits and must not
    // wrap round to a valid segment.
    const QList<Case> refused{
        {base + u"s2.ts"_s, "GET", 404}, // only its .part exists
        {base + u"s3.ts"_s, "GET", 404}, // beyond the playlist
        {base + u"s99999999999999999999.ts"_s, "GET", 404},
        {base + u"s-1.ts"_s, "GET", 404},
        {base + u"other"_s, "GET", 404},
        {base + u"s0.ts/"_s, "GET", 404},
        {base + u"s0.ts"_s, "HEAD", 404},
        {base + u"s0.ts"_s, "POST", 404},
        {origin + wrongToken + u"/m%201%2Fx/s0.ts"_s, "GET", 404},
        {origin + token + u"/unknown/s0.ts"_s, "GET", 404},
        {origin + u"s0.ts"_s, "GET", 404},
    };
    for (const Case &c : refused) {
        const Reply reply = get(c.address, c.method);
        // The address and the method go into the message, as s0.ts appears with two different
        // methods.
        EXPECT_EQ(reply.status, c.status) << c.address.toStdString() << " " << c.method.constData();
        EXPECT_TRUE(reply.body.isEmpty()) << c.address.toStdString();
        EXPECT_EQ(reply.cacheControl, "no-store") << c.address.toStdString();
    }
    // Successful answers carry the header too, so neither the key nor decrypted-to-be segments
    // should stay in an HTTP cache.
    EXPECT_EQ(list.cacheControl, "no-store");
    EXPECT_EQ(key.cacheControl, "no-store");
    EXPECT_EQ(segment.cacheControl, "no-store");
}

TEST_F(OfflineServerTest, AMissingOrBrokenKeyIsForbiddenAndNobodySignedInGetsNothing)
{
    OfflineServer server(*this);
    const QString playlist = server.urlFor(records[u"m 1/x"_s]);
    const QString base = playlist.left(playlist.lastIndexOf(u'/') + 1);
    const QString keyName = OfflineStore::keyName(signedIn->owner(), u"m 1/x"_s);

    // Text that is no base64 counts as no key. Decoding it leniently would hand the player wrong
    // bytes under a 200.
    qvtest::awaitTask(keys.write(keyName, u"not base64!"_s));
    EXPECT_EQ(get(base + u"key"_s).status, 403);
    qvtest::awaitTask(keys.write(keyName, std::nullopt));
    const Reply missing = get(base + u"key"_s);
    // 403 and not 404: the download exists and only its key cannot be given.
    EXPECT_EQ(missing.status, 403);
    EXPECT_EQ(missing.cacheControl, "no-store");

    // Another student signed in: the old student's download is not served.
    signedIn = std::make_shared<OfflineStore>(store(OfflineStore::ownerOf(u"DEMO"_s, u"s2"_s)));
    // The records belong to the student too, so both parts of the catalog change together. The
    // server is the same object, so it has to ask the catalog on each request and not remember the
    // store it began with.
    records.clear();
    EXPECT_EQ(get(base + u"s0.ts"_s).status, 404);
    signedIn.reset();
    // With no store at all even the playlist address that worked before has to answer, and with
    // 404.
    EXPECT_EQ(get(playlist).status, 404);
}

TEST_F(OfflineServerTest, EachServerHasItsOwnTokenAndCloseEndsItsAddresses)
{
    OfflineServer first(*this);
    OfflineServer second(*this);
    // An address given out by one server is therefore of no use with another.
    EXPECT_NE(first.token(), second.token());
    for (const QString &token : {first.token(), second.token()}) {
        // 24 characters from the digits and lower-case letters, none of which needs escaping in an
        // address.
        EXPECT_EQ(token.size(), 24);
        for (const QChar c : token)
            EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z')) << token.toStdString();
    }
    const QString address = first.urlFor(records[u"m 1/x"_s]);
    // Shows that the address worked, so that the failure after close() is due to the closing.
    EXPECT_EQ(get(address).status, 200);
    first.close();
    EXPECT_EQ(get(address).status, 0); // refused: nobody listens
}

} // namespace

namespace {

TEST(DownloadTexts, SizesAndStatusLines)
{
    // A single byte shows as 1 MB, so something is never shown as nothing. The unit changes at
    // exactly 1073741824 bytes: one byte less still reads 1024 MB.
    const std::pair<qint64, const char *> sizes[] = {{500LL * 1048576, "500 MB"}, {1, "1 MB"}, {0, "0 MB"},
        {1073741823, "1024 MB"}, {1073741824, "1.0 GB"}, {1610612736, "1.5 GB"}};
    for (const auto &[bytes, shown] : sizes)
        EXPECT_EQ(downloadSizeText(bytes), QString::fromLatin1(shown)) << bytes;

    DownloadRecord record;
    // A thousand segments make each one a tenth of a percent, which brings out the rounding.
    record.segmentCount = 1000;
    struct Case
    {
        DownloadStatus status;
        qint64 done;
        std::optional<QString> error;
        const char *shown;
    };
    // Percentages are cut, not rounded: 999 of 1000 is 99.9 and shows 99, so 100% does not appear
    // before the end. The offline marker changes the text of a paused download, while the detail
    // of a failure, "disk full", is not shown.
    const Case cases[] = {
        {DownloadStatus::Downloading, 999, std::nullopt, "Downloading 99%"},
        {DownloadStatus::Downloading, 419, std::nullopt, "Downloading 41%"},
        {DownloadStatus::Paused, 5, DownloadRecord::offline, "Waiting for the internet"},
        {DownloadStatus::Paused, 5, std::nullopt, "Paused"},
        {DownloadStatus::Failed, 5, u"disk full"_s, "Download failed"},
        {DownloadStatus::Ready, 1000, std::nullopt, "Downloaded"},
    };
    for (const Case &c : cases) {
        // with() sets count and status, then withStatus() adds the error. Both return a new
        // record, so the shared one stays unchanged from row to row.
        EXPECT_EQ(downloadStatusText(
                      record.with(c.done, c.status).withStatus(c.status, c.error), Language::English),
            QString::fromLatin1(c.shown));
    }
    // With no segment count there is nothing to divide by, and the text has to fall back to 0%.
    record.segmentCount = 0;
    EXPECT_EQ(downloadStatusText(record.with(0, DownloadStatus::Downloading), Language::English),
        u"Downloading 0%"_s);
    // A damaged record has its own text, which takes the place of the one for its status.
    EXPECT_EQ(downloadStatusText(DownloadRecord::damagedOne(u"m"_s), Language::English),
        u"This download is damaged"_s);
}

} // namespace
