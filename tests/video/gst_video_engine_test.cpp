/*
 * Plays HLS streams from a local server through real GStreamer pipelines. Some tests drive the
 * whole player, which makes its engines through a factory that notes each address; others drive
 * one engine directly, through `initialise`, then `play`. Playback runs in real time on other
 * threads, so results are awaited with generous limits, and the server's list of requests shows
 * what was really fetched.
 */
#include "media/video/gst_video_engine.h"
#include "media/video/pipeline_stopper.h"
#include "player/hls_player_controller.h"
#include "player/player_volume.h"

#include "await_task.h"
#include "eventually.h"
#include "hls_fixtures.h"
#include "print_qstring.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVideoSink>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// The HLS fixtures on a loopback server, played by the GStreamer engine.
class GstVideoEngineTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        QString error;
        ASSERT_TRUE(HlsFixtures::ensure(&error)) << error.toStdString();
    }

    // A new server for each test keeps the requests of one test out of the next one's list.
    void SetUp() override { server = std::make_unique<HlsFixtureServer>(); }

    // A player whose engines are GStreamer's; `attached` lists their
    // addresses.
    void startPlayer(const QString &path, bool live = false)
    {
        HlsPlayerController::Dependencies deps;
        deps.volume = &volume;
        deps.http = &http;
        deps.makeEngine = [this](const QUrl &address) {
            attached.append(address.path());
            // The fake sink needs no sound device, and `sync=true` makes it follow the clock, so
            // positions advance at playing speed.
            return std::make_unique<GstVideoEngine>(
                address, GstVideoEngine::Options{u"fakesink sync=true"_s});
        };
        // The dependencies and all settings are in place before `start`.
        player.use(std::move(deps));
        player.setUrl(server->url(path));
        player.setLive(live);
        player.setAutoplay(true);
        player.start();
    }
    double seconds(double ms) const { return ms / 1000.0; }

    std::unique_ptr<HlsFixtureServer> server;
    QNetworkAccessManager http;
    PlayerVolume volume;
    QStringList attached;
    // Declared last and so destroyed first, while the volume, the network manager and the list its
    // factory writes to still exist.
    HlsPlayerController player;
};

// The main frequency of mono 16-bit samples, by counting upward zero
// crossings.
double frequency(const QByteArray &pcm, int rate)
{
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    const qsizetype count = pcm.size() / 2;
    int crossings = 0;
    for (qsizetype i = 1; i < count; ++i) {
        // Counts once per wave. Zero belongs to the upper side, so a sample of exactly 0 on the
        // way up is not counted twice.
        if (samples[i - 1] < 0 && samples[i] >= 0)
            ++crossings;
    }
    // Crossings divided by the length in seconds: 1320 crossings in 144000 samples at 48000 are
    // 1320 / 3 = 440 Hz. Empty input gives NaN, which fails the comparison.
    return crossings / (double(count) / rate);
}

// The samples of a WAV file's data chunk.
QByteArray wavData(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = file.readAll();
    const qsizetype at = all.indexOf("data");
    if (at < 0)
        return {};
    // Skips the four letters of the chunk's name and its four-byte size. The size is not read; all
    // that follows up to the end of the file is taken. A file that cannot be opened, or has no
    // such chunk, gives empty data.
    return all.mid(at + 8);
}

} // namespace

TEST_F(GstVideoEngineTest, VodPlaysAndAQualitySwitchResumesAtTheSameSecond)
{
    startPlayer(u"/vod/master.m3u8"_s);
    // Two seconds in, a restart from zero after the switch would miss the one-second tolerance
    // below.
    ASSERT_TRUE(eventually([&] { return player.ready() && player.positionMs() >= 2000; }, 30000))
        << player.failure().toStdString();
    EXPECT_EQ(player.heights(), (QList<int>{360, 240}));
    EXPECT_NEAR(seconds(player.durationMs()), 8.0, 0.3);

    const double before = player.positionMs();
    player.choose(240);
    ASSERT_TRUE(eventually([&] { return player.ready(); }, 30000)) << player.failure().toStdString();
    // The chosen quality plays from its own playlist, not from the master.
    EXPECT_EQ(attached.last(), u"/vod/240p/index.m3u8"_s);
    EXPECT_NEAR(seconds(player.positionMs()), seconds(before), 1.0) << "resumes at the same second";
    EXPECT_TRUE(player.playing());

    // Playlists and segments go out without the student's token.
    bool segments = false;
    for (const FixtureServer::Request &request : server->server().requests()) {
        EXPECT_FALSE(request.hasHeader("Authorization")) << request.path.toStdString();
        segments = segments || request.path.endsWith(u".ts"_s);
    }
    // Makes sure that media was among the requests checked; with playlists alone, the loop would
    // say nothing about segments.
    EXPECT_TRUE(segments);
}

TEST_F(GstVideoEngineTest, SpeedKeepsThePitch)
{
    QTemporaryDir folder;
    const QString wav = folder.filePath(u"sound.wav"_s);
    // The pipeline delivers the format that `frequency` counts: mono, 16-bit, 48000 samples a
    // second. Its sink writes to a file, so the sound can be measured afterwards.
    GstVideoEngine engine(QUrl(server->url(u"/vod/240p/index.m3u8"_s)),
        {u"audioconvert ! audioresample ! audio/x-raw,format=S16LE,channels=1,rate=48000 ! wavenc ! filesink location="_s
            + wav});
    awaitTask(engine.initialise(30s));
    engine.setSpeed(1.5);
    awaitTask(engine.play());
    // An error ends the wait as well, so the next line can show its message instead of a bare
    // timeout.
    ASSERT_TRUE(eventually([&] { return engine.value().completed || engine.value().error; }, 60000));
    ASSERT_FALSE(engine.value().error) << engine.value().error->message.toStdString();

    const QByteArray pcm = wavData(wav);
    const int rate = 48000;
    // About 8 s at 1.5×: some 5.3 s of sound, still at 440 Hz.
    EXPECT_NEAR(pcm.size() / 2.0 / rate, 8.0 / 1.5, 0.5);
    // At two bytes a sample, this skips the first second (96000 bytes) and measures the next three
    // (288000), away from the start and the end. Sound merely played faster would be at 440 × 1.5
    // = 660 Hz.
    EXPECT_NEAR(frequency(pcm.mid(rate * 2, rate * 2 * 3), rate), 440.0, 5.0);
}

TEST_F(GstVideoEngineTest, AnEncryptedStreamPlaysWithItsKeyFromLoopback)
{
    GstVideoEngine engine(QUrl(server->url(u"/aes/index.m3u8"_s)), {u"fakesink sync=true"_s});
    awaitTask(engine.initialise(30s));
    awaitTask(engine.play());
    ASSERT_TRUE(eventually([&] { return engine.value().position >= 1s || engine.value().error; }, 30000));
    ASSERT_FALSE(engine.value().error) << engine.value().error->message.toStdString();
    // Playing for a second is not enough: the request list must also show that the key was fetched
    // from this server.
    bool keyFetched = false;
    for (const FixtureServer::Request &request : server->server().requests())
        keyFetched = keyFetched || request.path == u"/aes/key"_s;
    EXPECT_TRUE(keyFetched);
}

// The pipeline stops on a thread of its own: the demuxer's download thread
// can fail to wake when the pipeline stops, which must not hold the window.
// An engine let go while pictures flow hears nothing more from it.
TEST_F(GstVideoEngineTest, AnEngineLetGoWhilePlayingHearsNothingMoreAndItsPipelineStopsAside)
{
    // Declared before the engine, so the sink outlives it.
    QVideoSink sink;
    auto engine = std::make_unique<GstVideoEngine>(
        QUrl(server->url(u"/vod/master.m3u8"_s)), GstVideoEngine::Options{u"fakesink sync=true"_s});
    engine->addVideoSink(&sink);
    awaitTask(engine->initialise(30s));
    awaitTask(engine->play());
    QSignalSpy pictures(&sink, &QVideoSink::videoFrameChanged);
    // Waits for a real picture, so that the engine is let go in the middle of the flow and not
    // before it.
    ASSERT_TRUE(pictures.wait(30000));

    engine->abandon();
    // Counted right after `abandon`; any picture beyond this number came too late.
    const qsizetype shown = pictures.size();
    QSignalSpy changed(engine.get(), &VideoEngine::changed);
    ASSERT_TRUE(waitForStoppedPipelines(30s));
    // Delivers what the pipeline's threads may have queued for this thread, so a late picture or
    // change would be counted before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(pictures.size(), shown) << "a picture came after the engine let go";
    EXPECT_EQ(changed.size(), 0) << "the pipeline still spoke to the engine";

    // Deleted before its pipeline has stopped, too.
    auto second = std::make_unique<GstVideoEngine>(
        QUrl(server->url(u"/vod/master.m3u8"_s)), GstVideoEngine::Options{u"fakesink sync=true"_s});
    awaitTask(second->initialise(30s));
    awaitTask(second->play());
    // No `abandon` first: deletion alone has to hand the running pipeline over to be stopped.
    second.reset();
    EXPECT_TRUE(waitForStoppedPipelines(30s));
}

TEST_F(GstVideoEngineTest, OnlyWebAddressesPlay)
{
    GstVideoEngine engine(QUrl(u"file:///etc/passwd"_s));
    try {
        // The refusal comes as an exception out of the awaited task. Should the address be
        // accepted, `FAIL` ends the test.
        awaitTask(engine.initialise(30s));
        FAIL() << "a file address played";
    } catch (const VideoFailure &failure) {
        EXPECT_EQ(failure.error().message, u"Only http and https addresses play"_s);
    }
}

TEST_F(GstVideoEngineTest, ARefusedMasterShowsItsCode)
{
    startPlayer(u"/forbidden/master.m3u8"_s);
    ASSERT_TRUE(eventually([&] { return player.phase() == HlsPlayerController::Phase::Failed; }, 30000));
    EXPECT_EQ(player.failure(), u"HTTP 403"_s);
    // The refusal is found while the player fetches the master itself, before any engine is made.
    EXPECT_TRUE(attached.isEmpty());
}

TEST_F(GstVideoEngineTest, BrokenRenditionsFallBackOnceToTheLowestThenFail)
{
    startPlayer(u"/broken/master.m3u8"_s);
    ASSERT_TRUE(eventually([&] { return player.phase() == HlsPlayerController::Phase::Failed; }, 60000));
    // Exactly two tries: the master, then the lowest rendition. When that fails too, the player
    // gives up instead of trying again.
    EXPECT_EQ(attached, (QStringList{u"/broken/master.m3u8"_s, u"/broken/240p.m3u8"_s}));
    EXPECT_FALSE(player.failure().isEmpty());
}

TEST_F(GstVideoEngineTest, LiveStartsNearTheEdgeComesBackWithGoLiveAndReportsItsPosition)
{
    QList<QVariant> reports;
    QObject::connect(
        &player, &HlsPlayerController::livePosition, [&](const QVariant &at) { reports.append(at); });
    startPlayer(u"/live/index.m3u8"_s, true);
    // Seconds between the newest aired segment and the playing position: with 60 s aired and the
    // position at 54 s, this is 6. It is worked out anew at each call, because the edge keeps
    // moving.
    const auto behind = [&] {
        return server->liveSegmentsAired() * HlsFixtureServer::liveSegmentSeconds
            - seconds(player.positionMs());
    };
    ASSERT_TRUE(
        eventually([&] { return player.ready() && player.playing() && player.positionMs() > 0; }, 30000))
        << player.failure().toStdString();
    EXPECT_GT(behind(), 3.0);
    EXPECT_LT(behind(), 12.0) << "starts about 6 s behind the edge";
    EXPECT_TRUE(player.atTheEdge());

    // From about 6 s behind, 30 s further back is about 36, well past the 25 awaited next.
    const double back = player.positionMs() - 30000;
    player.seek(back);
    ASSERT_TRUE(eventually([&] { return behind() > 25; }, 20000));
    EXPECT_FALSE(player.atTheEdge());
    player.goLive();
    ASSERT_TRUE(eventually([&] { return behind() < 12; }, 20000)) << "GO LIVE returns near the edge";

    // Waits for a second report, so a single one sent at the start does not pass.
    ASSERT_TRUE(eventually([&] { return reports.size() >= 2; }, 15000));
    EXPECT_TRUE(reports.last().isValid());
    EXPECT_GT(reports.last().toDouble(), 0.0);
}
