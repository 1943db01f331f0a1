// The downloads controller against a loopback backend and a loopback segment
// server, with its store in a temporary folder.
#include "print_qstring.h"

#include "api/study_api.h"
#include "await_task.h"
#include "downloads/downloads_controller.h"
#include "downloads/offline_playlist.h"
#include "eventually.h"
#include "fixture_server.h"
#include "root_field_backend.h"
#include "session/memory_key_value_store.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <QSignalSpy>

#include <QCoroNetworkReply>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The token follows from the id, so s1 gets "token-s1" and two students never share one. The
// expiry lies 100 years of 365 days after the clock's epoch, so that no test meets an expired
// sign-in.
SignIn student(const QString &code, const QString &id)
{
    SignIn signIn;
    signIn.coachingCode = code;
    signIn.studentId = id;
    signIn.token = u"token-"_s + id;
    signIn.expiresAt = Moment(std::chrono::hours(24 * 365 * 100));
    return signIn;
}

// Each body carries its version and index: segment 3 of v1 is "v1-3" a hundred times, 400 bytes.
// Comparing a saved file with it shows a segment that was cut short, put under the wrong index or
// left over from another version.
QByteArray segmentBody(const QString &version, int index)
{
    return (version + u'-' + QString::number(index)).toUtf8().repeated(100);
}

// The fixture runs the controller between two loopback servers: the inherited backend answers the
// GraphQL call that offers a copy, and `segments` serves the addresses in that copy's playlist.
// Tests steer the segment server through `missing`, `endless` and `delay`, then compare three
// views of the result: the controller's record, the files on disk and the number of segment
// requests.
class DownloadsControllerTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    DownloadsControllerTest()
    {
        // The members are read as a request comes in, so a test can change `delay` or `missing`
        // halfway through a download. A missing index wins over an endless one, and the delay
        // applies to whole segments alone.
        segments.setHandler([this](const FixtureServer::Request &request) {
            // "/<version>/s<index>.ts"
            const QStringList parts = request.path.split(u'/');
            // "/v1/s12.ts" splits into "", "v1" and "s12.ts"; dropping the "s" and taking what
            // stands before the dot leaves 12.
            const int index = parts.value(2).mid(1).section(u'.', 0, 0).toInt();
            if (missing.contains(index))
                return FixtureServer::Answer::raw(404, {});
            // The block is 64 KiB, so a limit of 64 MiB is reached after 1024 of them.
            if (endless.contains(index))
                return FixtureServer::Answer::endless(QByteArray(64 * 1024, 's'));
            FixtureServer::Answer answer
                = FixtureServer::Answer::raw(200, segmentBody(parts.value(1), index));
            answer.delay = delay;
            return answer;
        });
        DownloadsController::Dependencies deps;
        // A new client is made on each call, from the config and network manager of the fixture.
        deps.api = [this] {
            GraphqlClient::Options options;
            options.token = u"token"_s;
            return StudyApi::create(GraphqlClient(config, network, options));
        };
        deps.http = &network;
        deps.keys = &keys;
        deps.root = [this] { return root.path() + u"/qv-offline"_s; };
        deps.idle = 5s;
        // The dependencies go in before the sign-in, so that the student's store finds its root
        // and keys in place.
        controller.use(deps);
        controller.setSignIn(student(u"DEMO"_s, u"s1"_s));
    }
    ~DownloadsControllerTest() override
    {
        // Replies are children of their network manager, so an empty list means no request is
        // open. The wait stands in the destructor's body because the members, among them the
        // server and the folder that a run still uses, are destroyed after it.
        qvtest::eventually([this] { return network.findChildren<QNetworkReply *>().isEmpty(); });
    }

    // The version becomes the first step of each address, as in "/v1/s0.ts", where the segment
    // handler reads it back to choose the body.
    QString playlistOf(const QString &version, int count) const
    {
        QString text = u"#EXTM3U\n#EXT-X-KEY:METHOD=AES-128,URI=\"https://keys.example/k\"\n"_s;
        for (int i = 0; i < count; ++i)
            text += u"#EXTINF:2,\n"_s + segments.baseUrl() + u'/' + version + u"/s"_s + QString::number(i)
                + u".ts\n"_s;
        return text + u"#EXT-X-ENDLIST\n"_s;
    }
    // The backend's answer for an offline copy of `materialId`.
    void offer(const QString &materialId, const QString &version, int count)
    {
        // The answer is kept under the root field, not the material, so a second offer takes the
        // place of the first. `segmentCount` has to agree with the playlist, hence one `count` for
        // both.
        answer(u"Quorvel_tutorDownloadVideo"_s,
            QJsonObject{{u"materialId"_s, materialId}, {u"courseId"_s, u"c1"_s}, {u"title"_s, u"Lesson"_s},
                {u"rendition"_s, u"360p"_s}, {u"playlist"_s, playlistOf(version, count)},
                {u"keyUri"_s, u"https://keys.example/k"_s}, {u"key"_s, u"AAECAwQFBgcICQoLDA0ODw=="_s},
                {u"bytes"_s, 5000}, {u"segmentCount"_s, count}, {u"watermark"_s, u"s1"_s}});
    }
    // The store is asked for each time, since it belongs to the student signed in. It is
    // dereferenced without a check: call this with a student signed in.
    const OfflineStore &store() const { return *controller.currentStore(); }
    // Reads meta.json itself, past the controller's memory, to show what a restart would find.
    DownloadRecord stored(const QString &materialId) const
    {
        QFile meta(store().dirOf(materialId) + u"/meta.json"_s);
        EXPECT_TRUE(meta.open(QIODevice::ReadOnly));
        return DownloadRecord::fromJson(QJsonDocument::fromJson(meta.readAll()).object());
    }
    // The status alone would not do: a run can outlast its record, as after a delete, and a test
    // that looks at the files needs the run to be over as well.
    bool ended(const QString &materialId) const
    {
        const auto record = controller.record(materialId);
        return record && !controller.running(materialId) && record->status != DownloadStatus::Downloading;
    }
    int segmentRequests() const { return int(segments.requests().size()); }
    // Returns 0 when no HTTP answer came, for instance because nothing listens at the address any
    // more: the attribute is then an invalid QVariant, which converts to 0.
    int status(const QString &address)
    {
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(address))));
        qvtest::awaitTask([&]() -> QCoro::Task<> {
            co_await qCoro(reply.get()).waitForFinished(std::chrono::seconds(10));
        }());
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

    QTemporaryDir root;
    // `server` comes from the base class, which is built before the members, so its address is
    // known here.
    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    MemoryKeyValueStore keys;
    FixtureServer segments;
    QSet<int> missing;
    QSet<int> endless;
    std::chrono::milliseconds delay{0};
    // Declared last and so destroyed first, while the network manager and the key store it points
    // to still exist.
    DownloadsController controller;
};

TEST_F(DownloadsControllerTest, AnInterruptedDownloadResumesAfterARestartAndSavesEveryTenSegments)
{
    // On disk: a download of 25 segments cut off by the end of the process,
    // seven segments whole and one half-written.
    offer(u"m1"_s, u"v1"_s, 25);
    // The copy is fetched and stored without the controller, which must not know of it until
    // ensureLoaded() reads the folder.
    const OfflineVideo video = qvtest::awaitTask(
        StudyApi::create(GraphqlClient(config, network))->downloadVideo(u"m1"_s, u"360p"_s));
    const DownloadRecord created = DownloadRecord::fromOffline(video);
    qvtest::awaitTask(store().create(video, created));
    // Indexes 3 to 9 are the seven whole segments. They do not start at 0, so a resume that took a
    // count for a position would miss the gap in front.
    for (int i = 3; i < 10; ++i) {
        QFile file(store().segmentFile(u"m1"_s, i));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(segmentBody(u"v1"_s, i));
    }
    QFile torn(store().segmentFile(u"m1"_s, 12) + u".part"_s);
    ASSERT_TRUE(torn.open(QIODevice::WriteOnly));
    torn.write("half");
    torn.close();
    // The saved count, 5, is behind the seven files on disk, as it can be when progress is saved
    // every ten segments. The resume has to go by the files.
    store().save(created.with(5, DownloadStatus::Downloading));

    QList<qint64> savedDone;
    QList<DownloadRecord> seen;
    QObject::connect(&controller, &DownloadsController::changed, [&] {
        if (const auto record = controller.record(u"m1"_s))
            seen.append(*record);
        // Read from disk at each change, with repeats dropped, this gives the sequence of saved
        // counts. From seven whole segments the run saves at 10 and at 20.
        const qint64 done = stored(u"m1"_s).done;
        if (savedDone.isEmpty() || savedDone.last() != done)
            savedDone.append(done);
    });
    controller.ensureLoaded();
    ASSERT_FALSE(seen.isEmpty());
    // Loading finds a record that says Downloading with no run behind it. It is first shown as
    // paused for the internet and then resumed without being asked.
    EXPECT_TRUE(seen.first().pausedOffline());
    ASSERT_TRUE(qvtest::eventually([&] { return ended(u"m1"_s); }));

    const DownloadRecord last = *controller.record(u"m1"_s);
    EXPECT_EQ(last.status, DownloadStatus::Ready);
    EXPECT_FALSE(last.error);
    EXPECT_EQ(last.done, 25);
    // The last save follows the last change it reports.
    EXPECT_EQ(savedDone, (QList<qint64>{5, 10, 20}));
    EXPECT_EQ(stored(u"m1"_s), last);
    // 25 segments less the seven already whole: nothing on disk is fetched twice, and the
    // half-written segment 12 counts as not there.
    EXPECT_EQ(segmentRequests(), 18);
    for (int i = 0; i < 25; ++i) {
        QFile file(store().segmentFile(u"m1"_s, i));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << i;
        EXPECT_EQ(file.readAll(), segmentBody(u"v1"_s, i)) << i;
    }
    EXPECT_FALSE(QFile::exists(store().segmentFile(u"m1"_s, 12) + u".part"_s));
}

TEST_F(DownloadsControllerTest, PauseStopsAfterTheSegmentsInFlightAndResumeFinishes)
{
    offer(u"m1"_s, u"v1"_s, 12);
    // The delay keeps the first three requests open until pause() is called, so the count at the
    // pause does not depend on timing.
    delay = 150ms;
    qvtest::awaitTask(controller.start(u"m1"_s, u"360p"_s));
    EXPECT_EQ(controller.record(u"m1"_s)->status, DownloadStatus::Downloading);
    controller.pause(u"m1"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return ended(u"m1"_s); }));
    const DownloadRecord paused = *controller.record(u"m1"_s);
    EXPECT_EQ(paused.status, DownloadStatus::Paused);
    // No error: a pause the student asked for must not look like one that waits for the internet,
    // which is resumed on its own.
    EXPECT_FALSE(paused.error);
    // Three segments are fetched at a time. Those under way are finished and kept, and a fourth is
    // not begun.
    EXPECT_EQ(paused.done, 3);
    EXPECT_EQ(segmentRequests(), 3);

    delay = 0ms;
    controller.resume(u"m1"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return ended(u"m1"_s); }));
    EXPECT_EQ(controller.record(u"m1"_s)->status, DownloadStatus::Ready);
    // The total over both runs: 3 before the pause and 9 after it, so the resume fetched none
    // again.
    EXPECT_EQ(segmentRequests(), 12);
}

TEST_F(DownloadsControllerTest, ANewDownloadWaitsForTheDeletedOnesRunSoTheirSegmentsNeverMix)
{
    offer(u"m1"_s, u"old"_s, 6);
    delay = 200ms;
    qvtest::awaitTask(controller.start(u"m1"_s, u"360p"_s));
    // The delete has to fall while the old run has its three requests open, or there would be
    // nothing left to mix.
    ASSERT_TRUE(qvtest::eventually([&] { return segmentRequests() == 3; }));
    // Delete does not wait long enough for the three segments in flight.
    controller.use([&] {
        // This starts from a fresh set, so what the controller needs is given again along with the
        // shorter wait.
        DownloadsController::Dependencies changed;
        changed.api = [this] { return StudyApi::create(GraphqlClient(config, network)); };
        changed.http = &network;
        changed.keys = &keys;
        changed.root = [this] { return root.path() + u"/qv-offline"_s; };
        changed.stopWait = 0ms;
        return changed;
    }());
    qvtest::awaitTask(controller.remove(u"m1"_s));
    EXPECT_FALSE(controller.record(u"m1"_s));
    // The record is gone although the old run still goes on; the new start has to wait for that
    // run.
    EXPECT_TRUE(controller.running(u"m1"_s));

    offer(u"m1"_s, u"new"_s, 6);
    delay = 0ms;
    qvtest::awaitTask(controller.start(u"m1"_s, u"360p"_s));
    ASSERT_TRUE(qvtest::eventually([&] { return ended(u"m1"_s); }));
    EXPECT_EQ(controller.record(u"m1"_s)->status, DownloadStatus::Ready);
    for (int i = 0; i < 6; ++i) {
        QFile file(store().segmentFile(u"m1"_s, i));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << i;
        // Both downloads use the same material id and so the same file names. A late write by the
        // old run would show as "old-" in a body.
        EXPECT_EQ(file.readAll(), segmentBody(u"new"_s, i)) << i;
    }
}

TEST_F(DownloadsControllerTest, ASegmentThatKeepsFailingPausesForTheInternet)
{
    offer(u"m1"_s, u"v1"_s, 5);
    missing = {2};
    qvtest::awaitTask(controller.start(u"m1"_s, u"360p"_s));
    ASSERT_TRUE(qvtest::eventually([&] { return ended(u"m1"_s); }));
    const DownloadRecord record = *controller.record(u"m1"_s);
    EXPECT_TRUE(record.pausedOffline());
    // Segments 0, 1, 3 and 4 are saved: one that fails does not keep the others from being
    // fetched.
    EXPECT_EQ(record.done, 4);
    // The pause is on disk too, so a restart finds it and can resume.
    EXPECT_EQ(stored(u"m1"_s), record);
    // Three tries of segment 2, one of each other.
    EXPECT_EQ(segmentRequests(), 7);
}

TEST_F(DownloadsControllerTest, ASegmentLongerThanAnyFailsTheDownloadWithoutFillingTheDisk)
{
    offer(u"m1"_s, u"v1"_s, 5);
    endless = {2};
    // 64 MiB go through before the limit: waited for on the run's end, in
    // an event loop that never sleeps.
    QSignalSpy runEnded(&controller, &DownloadsController::runEnded);
    qvtest::awaitTask(controller.start(u"m1"_s, u"360p"_s));
    ASSERT_TRUE(runEnded.wait(60'000));
    ASSERT_TRUE(ended(u"m1"_s));
    const DownloadRecord record = *controller.record(u"m1"_s);
    // Waiting for the internet would not mend it, nor would a second try.
    EXPECT_EQ(record.status, DownloadStatus::Failed);
    EXPECT_TRUE(record.error && record.error->contains(u"longer than 64 MiB"_s))
        << record.error.value_or(u""_s).toStdString();
    EXPECT_FALSE(QFile::exists(store().segmentFile(u"m1"_s, 2)));
    // Neither the final name nor the partial one is left, so what had been written is gone.
    EXPECT_FALSE(QFile::exists(store().segmentFile(u"m1"_s, 2) + u".part"_s));
    // Segment 2 is asked for once, where a 404 is tried three times.
    const auto asked = std::count_if(segments.requests().cbegin(), segments.requests().cend(),
        [](const FixtureServer::Request &request) { return request.path.endsWith(u"/s2.ts"_s); });
    EXPECT_EQ(asked, 1);
}

TEST_F(DownloadsControllerTest, ASignInSwitchEndsTheOldLoopbackAddresses)
{
    offer(u"m1"_s, u"v1"_s, 2);
    qvtest::awaitTask(controller.start(u"m1"_s, u"360p"_s));
    ASSERT_TRUE(qvtest::eventually([&] { return ended(u"m1"_s); }));
    const QString address = controller.playUrl(*controller.record(u"m1"_s));
    // The playlist's address up to its last slash; the segments lie beside it under the same
    // token.
    const QString base = address.left(address.lastIndexOf(u'/') + 1);
    EXPECT_EQ(status(address), 200);
    EXPECT_EQ(status(base + u"s1.ts"_s), 200);

    controller.setSignIn(student(u"DEMO"_s, u"s2"_s));
    EXPECT_FALSE(controller.loaded());
    // 0 and not 404: the old address no longer answers at all, so a player that kept it gets
    // nothing.
    EXPECT_EQ(status(address), 0);
    controller.ensureLoaded();
    EXPECT_TRUE(controller.list().isEmpty());
    // The second student has no record of m1, so a made-up one supplies the id to build an address
    // from.
    const QString again = controller.playUrl(DownloadRecord::damagedOne(u"m1"_s));
    EXPECT_NE(again.section(u'/', 3, 3), address.section(u'/', 3, 3)); // a new token
    EXPECT_EQ(status(again), 404); // not this student's download
}

TEST_F(DownloadsControllerTest, NeedsAStudentAndShowsAnUnreadableFolderAsAnError)
{
    controller.setSignIn(std::nullopt);
    EXPECT_THROW(qvtest::awaitTask(controller.start(u"m1"_s, u"360p"_s)), std::logic_error);
    controller.ensureLoaded();
    // With nobody signed in there is nothing to read, which counts as loaded and not as still
    // waiting.
    EXPECT_TRUE(controller.loaded());

    controller.setSignIn(student(u"DEMO"_s, u"s1"_s));
    // An owner folder that cannot be listed (here a file in its place).
    QDir().mkpath(root.path() + u"/qv-offline"_s);
    // The parent folder is made first, since opening a file for writing does not create the
    // folders above it.
    QFile blocker(store().ownerDir());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    controller.ensureLoaded();
    EXPECT_TRUE(controller.loaded());
    EXPECT_TRUE(controller.loadError());
    EXPECT_TRUE(controller.list().isEmpty());
    QFile::remove(store().ownerDir());
    // The failed load counts as loaded, so trying again takes reload(). With the file gone there
    // is no owner folder either, and that means no downloads rather than an error.
    controller.reload();
    EXPECT_FALSE(controller.loadError());
}

} // namespace
