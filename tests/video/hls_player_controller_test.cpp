/*
 * Drives HlsPlayerController through whole playback stories without a real decoder. A test hands
 * the controller its dependencies, an address and a start, waits until it is ready or has failed,
 * then edits the fake engine's value or moves `now` and looks at what came of it. The results are
 * read from the engines made so far, their recorded seeks, plays and volumes, the requests the
 * server saw and the controller's signals. Reopening makes a new engine, so the length of
 * `engines.made` tells how often the stream was opened.
 */
#include "player/fullscreen_step.h"
#include "player/hls_player_controller.h"
#include "player/player_volume.h"
#include "player/screen_awake.h"

#include "eventually.h"
#include "fake_clock.h"
#include "fake_video_engine.h"
#include "fixture_server.h"
#include "print_qstring.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using Clock = HlsPlayerController::Clock;

namespace {

// No entry carries a RESOLUTION, so the heights have to come from the addresses, be it the file
// name (720p.m3u8) or the folder (480p/index.m3u8). 720 is listed twice on purpose: four entries
// must give the three heights 1080, 720 and 480, with the first 720 kept.
const QByteArray masterText = "#EXTM3U\n"
                              "#EXT-X-STREAM-INF:BANDWIDTH=3000000\n1080p.m3u8\n"
                              "#EXT-X-STREAM-INF:BANDWIDTH=1500000\n720p.m3u8\n"
                              "#EXT-X-STREAM-INF:BANDWIDTH=800000\n480p/index.m3u8\n"
                              "#EXT-X-STREAM-INF:BANDWIDTH=1600000\nother/720p.m3u8\n";

// A player over fake engines, with a master playlist on a loopback server, a
// clock the test moves and short timers.
class HlsPlayerControllerTest : public ::testing::Test
{
protected:
    HlsPlayerControllerTest()
    {
        // The same master answers under each folder, so /v/1, /v/2 and /live all work. A variant
        // address gets a 404, which does no harm because the fake engine does not load it from
        // here.
        server.setHandler([](const FixtureServer::Request &request) {
            if (request.path.endsWith(u"master.m3u8"_s))
                return FixtureServer::Answer::raw(200, masterText);
            return FixtureServer::Answer::raw(404, {});
        });
        // Each switch of the display lock is written to `switches`, so a test can check the order
        // of holds and releases.
        awake = std::make_unique<ScreenAwake>([this](bool on) -> QCoro::Task<> {
            switches.append(on);
            co_return;
        });
    }

    // Brings the player to its first settled state. Dependencies go in before the address, and the
    // address before start(). The wait also ends on Failed, so tests of a refused master can use
    // it too. A failed ASSERT leaves this helper but not the test that called it.
    void start(const QString &path = u"/v/1/master.m3u8"_s, bool live = false)
    {
        HlsPlayerController::Dependencies deps;
        deps.volume = &volume;
        deps.awake = awake.get();
        deps.fullscreenStep = &fullscreenStep;
        deps.http = &http;
        deps.makeEngine = engines.factory();
        // Reads the fixture's `now` at each call, so `now += 30s` in a test moves the player's
        // time at once without waiting.
        deps.now = [this] { return now; };
        // The timers run in real time while the rules they apply use `now`. With 20 ms steps, a
        // wait of 60 ms leaves room for ticks to pass.
        deps.liveTick = 20ms;
        deps.markStep = 20ms;
        player.use(std::move(deps));
        player.setUrl(url(path));
        player.setLive(live);
        player.setAutoplay(true);
        player.start();
        ASSERT_TRUE(eventually(
            [&] { return player.ready() || player.phase() == HlsPlayerController::Phase::Failed; }));
    }
    QString url(const QString &path) const { return server.baseUrl() + path; }
    // The newest engine. Call it afresh after a reopen, since a reference taken earlier still
    // means the old engine.
    FakeVideoEngine &engine() { return *engines.last(); }
    // An error; a `dead` engine plays no more, else it goes on afterwards.
    void failEngine(const QString &message, bool dead)
    {
        // Error and lost initialisation arrive in one change, so the controller never sees a dead
        // engine that has no error yet.
        engine().change([&](VideoValue &value) {
            value.error = VideoError{u"Stream error"_s, message};
            value.initialised = !dead;
        });
        // Clearing the error is a second change: the player sees the error come and then go while
        // the engine stays initialised.
        if (!dead)
            engine().change([&](VideoValue &value) { value.error.reset(); });
    }

    // The order matters on the way out: members are destroyed from the last to the first, so
    // `player` goes before the volume, display lock, network manager and step it was given as
    // plain pointers.
    FixtureServer server;
    QNetworkAccessManager http;
    PlayerVolume volume;
    QList<bool> switches;
    std::unique_ptr<ScreenAwake> awake;
    FakeEngines engines;
    Clock::time_point now = qvtest::fakeSteadyStart();
    FullscreenStep fullscreenStep;
    HlsPlayerController player;
};

} // namespace

TEST_F(HlsPlayerControllerTest, OpensTheAddressWithItsVariantsAndSwitchesQualityInPlace)
{
    start();
    EXPECT_EQ(player.heights(), (QList<int>{1080, 720, 480}));
    // -1 stands for Auto, both here and as an argument to choose().
    EXPECT_EQ(player.chosenHeight(), -1);
    EXPECT_EQ(engine().address, QUrl(url(u"/v/1/master.m3u8"_s))) << "Auto plays the address itself";
    EXPECT_EQ(engine().plays, 1);
    EXPECT_EQ(engine().volumes, QList<double>{1.0});
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_FALSE(server.requests().first().hasHeader("Authorization"));

    // The position is set before the choice, because the second engine has to take it over from
    // the first.
    engine().change([](VideoValue &value) { value.position = 42s; });
    player.choose(720);
    ASSERT_TRUE(eventually([&] { return player.ready(); }));
    EXPECT_EQ(engines.made.size(), 2);
    EXPECT_EQ(engine().address, QUrl(url(u"/v/1/720p.m3u8"_s)));
    EXPECT_EQ(engine().seeks, QList<MediaTime>{42s}) << "resumes at the same second";
    EXPECT_EQ(engine().plays, 1) << "and keeps playing";
    EXPECT_EQ(server.requests().size(), 1) << "the master is not fetched again";

    // An equal choice must not cost a reopen. Going back to Auto does make one, with the master's
    // own address instead of a variant's.
    player.choose(720);
    EXPECT_EQ(engines.made.size(), 2) << "the same choice changes nothing";
    player.choose(-1);
    ASSERT_TRUE(eventually([&] { return player.ready(); }));
    EXPECT_EQ(engine().address, QUrl(url(u"/v/1/master.m3u8"_s)));
}

// The player reads the master itself before it makes an engine, so a 403 there asks for one
// renewal and ends in Failed with no engine made. No renewer is set, so the request for a new
// address brings none.
TEST_F(HlsPlayerControllerTest, ARefusedMasterEndsInTheFailureWithItsCode)
{
    server.setHandler([](const FixtureServer::Request &) { return FixtureServer::Answer::raw(403, "no"); });
    // The spy has to be connected before start(), which returns after the failure has already
    // happened.
    QSignalSpy renewals(&player, &HlsPlayerController::renewRequested);
    start();
    EXPECT_EQ(renewals.count(), 1);
    EXPECT_EQ(player.phase(), HlsPlayerController::Phase::Failed);
    EXPECT_EQ(player.failure(), u"HTTP 403"_s);
    EXPECT_TRUE(engines.made.isEmpty());
}

// The answer never ends by itself, so the player has to stop reading on its own. In pieces of 64
// KiB, 1 MiB is full after 16 of them, and what follows breaks the limit.
TEST_F(HlsPlayerControllerTest, AMasterLongerThanAnyPlaylistFailsLikeARefusedOne)
{
    server.setHandler([](const FixtureServer::Request &) {
        return FixtureServer::Answer::endless(QByteArray(64 * 1024, '#'));
    });
    QSignalSpy renewals(&player, &HlsPlayerController::renewRequested);
    start();
    EXPECT_EQ(renewals.count(), 1);
    EXPECT_EQ(player.phase(), HlsPlayerController::Phase::Failed);
    EXPECT_EQ(player.failure(), u"the answer is longer than 1 MiB"_s);
    EXPECT_TRUE(engines.made.isEmpty());
}

// One timeline through all the steps. The error at 0 s asks for a renewal. The one at 30 s is
// within 60 s of it, so the player drops to 480. The one at 50 s is still within 60 s and the drop
// is used up, so the player fails.
TEST_F(HlsPlayerControllerTest, LadderRenewsThenFallsBackOnceThenFails)
{
    QSignalSpy renewals(&player, &HlsPlayerController::renewRequested);
    start();
    engine().change([](VideoValue &value) { value.position = 30s; });
    ASSERT_EQ(switches, QList<bool>{true}) << "playing holds the display awake";

    failEngine(u"first"_s, false);
    ASSERT_TRUE(eventually([&] { return renewals.count() == 1; }));
    EXPECT_EQ(switches.mid(0, 2), (QList<bool>{true, false})) << "an error lets the display sleep";
    QTest::qWait(10);
    // The first error left the engine initialised, so a renewal that brings no new address gives
    // no reason to open another one. The short wait gives a wrong reopen the time to show.
    EXPECT_EQ(engines.made.size(), 1) << "the engine is still there: nothing more";

    now += 30s;
    failEngine(u"second"_s, false);
    ASSERT_TRUE(eventually([&] { return engines.made.size() == 2 && player.ready(); }));
    EXPECT_EQ(renewals.count(), 1) << "no second renewal within 60 s";
    EXPECT_EQ(engine().address, QUrl(url(u"/v/1/480p/index.m3u8"_s)));
    EXPECT_EQ(player.chosenHeight(), 480);
    // The fall-back carries the position over just as a quality choice does.
    EXPECT_EQ(engine().seeks, QList<MediaTime>{30s});

    now += 20s;
    failEngine(u"third ?sig=secret"_s, true);
    ASSERT_TRUE(eventually([&] { return player.phase() == HlsPlayerController::Phase::Failed; }));
    EXPECT_EQ(engines.made.size(), 2) << "the fall-back happens once";
    // The message was "third ?sig=secret": the query is cut off before the text is shown, and the
    // space left in front of it goes too.
    EXPECT_EQ(player.failure(), u"Stream error: third"_s);

    // "Try again" arms the fall-back again; an error soon after goes
    // straight to it.
    player.setUrl(url(u"/v/1/master.m3u8?sig=2"_s));
    // The two addresses differ in their query alone, so they count as the same stream and the old
    // failure text is not cleared.
    EXPECT_EQ(player.failure(), u"Stream error: third"_s) << "a renewed signature keeps the failure";
    ASSERT_TRUE(eventually([&] { return engines.made.size() == 3; }));
}

TEST_F(HlsPlayerControllerTest, TryAgainReopensAndAnErrorSoonAfterFallsBack)
{
    QSignalSpy renewals(&player, &HlsPlayerController::renewRequested);
    // Has to be set before start(), so that the first engine and the fall-back engine both fail
    // while they initialise.
    engines.prepare = [](FakeVideoEngine &engine) {
        engine.failInitialise = VideoError{u"Resource error"_s, u"Not Found (404)"_s};
    };
    start();
    // Both reports of a failing start (the error, then the failed start)
    // come within 60 s: one renewal, the lowest variant once, then failure.
    ASSERT_TRUE(eventually([&] { return player.phase() == HlsPlayerController::Phase::Failed; }));
    EXPECT_EQ(engines.made.size(), 2);
    EXPECT_EQ(player.failure(), u"Resource error: Not Found (404)"_s);

    // "Try again" renews and reopens the chosen (lowest) rendition; an error
    // within 60 s of it skips the renewal, and with the lowest already
    // chosen the failure shows again.
    engines.prepare = nullptr;
    // Five minutes put the retry well past the 60 s window. The retry then counts as a renewal
    // itself, which makes two in all and starts a new window.
    now += 5min;
    player.retry();
    EXPECT_EQ(player.phase(), HlsPlayerController::Phase::Loading) << "the spinner shows at once";
    ASSERT_TRUE(eventually([&] { return player.ready(); }));
    EXPECT_EQ(renewals.count(), 2);
    EXPECT_EQ(engine().address, QUrl(url(u"/v/1/480p/index.m3u8"_s)));
    now += 10s;
    failEngine(u"again"_s, true);
    ASSERT_TRUE(eventually([&] { return player.phase() == HlsPlayerController::Phase::Failed; }));
    EXPECT_EQ(renewals.count(), 2);
    // Two engines come from the failing start and one from the retry. The error 10 s later adds
    // none.
    EXPECT_EQ(engines.made.size(), 3);
    EXPECT_EQ(player.failure(), u"Stream error: again"_s);
}

// The renewer answers with a different path, not merely a new signature. The player still resumes
// at 12 s and plays on, because the change came as the cure for an error.
TEST_F(HlsPlayerControllerTest, TheHostsNewAddressIsOpenedWhereTheOldStopped)
{
    player.setRenewer([this]() -> QCoro::Task<> {
        player.setUrl(url(u"/v/2/master.m3u8"_s));
        co_return;
    });
    start();
    engine().change([](VideoValue &value) { value.position = 12s; });
    // The engine is dead here, so the renewed address has to be opened in a new one.
    failEngine(u"expired"_s, true);
    ASSERT_TRUE(eventually([&] { return engines.made.size() == 2 && player.ready(); }));
    EXPECT_EQ(engine().address, QUrl(url(u"/v/2/master.m3u8"_s)));
    EXPECT_EQ(engine().seeks, QList<MediaTime>{12s});
    EXPECT_EQ(engine().plays, 1);
}

TEST_F(HlsPlayerControllerTest, StartSeekEndAndVolume)
{
    // No network manager, clock or display lock is given: the player has to work with a volume and
    // an engine factory alone.
    HlsPlayerController::Dependencies deps;
    deps.volume = &volume;
    deps.makeEngine = engines.factory();
    player.use(deps);
    player.setUrl(u"demo:lesson"_s);
    player.start();
    EXPECT_EQ(player.phase(), HlsPlayerController::Phase::Demo);
    EXPECT_TRUE(engines.made.isEmpty()) << "a sample never opens";

    HlsPlayerController second;
    second.use(deps);
    second.setUrl(u"http://127.0.0.1:1/v.m3u8"_s);
    // A seek before start() is kept and reported as the position, then sent to the engine as a
    // single seek once it is ready.
    second.seekTo(25s);
    EXPECT_EQ(second.position(), MediaTime(25s)) << "before ready, the stored start";
    QSignalSpy endings(&second, &HlsPlayerController::ended);
    second.start();
    ASSERT_TRUE(eventually([&] { return second.ready(); }));
    FakeVideoEngine &engine = *engines.last();
    EXPECT_EQ(engine.seeks, QList<MediaTime>{25s});
    EXPECT_EQ(engine.plays, 0) << "no autoplay";

    // The second change keeps `completed` true and must not report the end again. The end is armed
    // anew after the position has moved far enough back: 58.001 s is 1.999 s from the end of 60 s
    // and too close, while 50 s is enough.
    engine.change([](VideoValue &value) {
        value.completed = true;
        value.position = 60s;
    });
    engine.change([](VideoValue &value) { value.position = 60s; });
    EXPECT_EQ(endings.count(), 1);
    engine.change([](VideoValue &value) {
        value.completed = false;
        value.position = 58s + 1ms;
    });
    engine.change([](VideoValue &value) { value.completed = true; });
    EXPECT_EQ(endings.count(), 1) << "not re-armed within 2 s of the end";
    engine.change([](VideoValue &value) {
        value.completed = false;
        value.position = 50s;
    });
    engine.change([](VideoValue &value) { value.completed = true; });
    EXPECT_EQ(endings.count(), 2);

    volume.set(0.4);
    volume.toggleMute();
    // 1.0 is sent when the engine opens, 0.4 on the set and 0.0 on the mute, so the engine gets
    // the effective volume.
    EXPECT_EQ(engine.volumes, (QList<double>{1.0, 0.4, 0.0}));
}

// The stored start of 90 s can be judged only once the engine knows its length of 60 s. It is then
// dropped without a seek and without a failure.
TEST_F(HlsPlayerControllerTest, AStartPastTheEndPlaysFromTheBeginning)
{
    HlsPlayerController::Dependencies deps;
    deps.volume = &volume;
    deps.makeEngine = engines.factory();
    player.use(deps);
    player.setUrl(u"http://127.0.0.1:1/v.m3u8"_s);
    player.seekTo(90s);
    player.start();
    ASSERT_TRUE(eventually([&] { return player.ready(); }));
    EXPECT_TRUE(engines.last()->seeks.isEmpty()) << "the video is 60 s long";
    EXPECT_TRUE(player.failure().isEmpty());
}

TEST_F(HlsPlayerControllerTest, LiveStartJumpsNearTheEdgeAndReportsItsPosition)
{
    // The edge is worked out from this duration plus the time passed on `now`. A question for the
    // position is answered with the fake's current value, so a seek shows up in the reports.
    engines.prepare = [](FakeVideoEngine &engine) {
        engine.duration = 100s;
        engine.answerPosition = [&engine] { return std::optional(engine.value().position); };
    };
    QList<QVariant> reports;
    QObject::connect(
        &player, &HlsPlayerController::livePosition, [&](const QVariant &at) { reports.append(at); });
    start(u"/live/master.m3u8"_s, true);
    EXPECT_TRUE(player.heights().isEmpty()) << "a live stream offers no quality choice";
    // 100 s less 6 s gives 94 s, and the reported duration is 100 s plus 60 s, in milliseconds.
    EXPECT_EQ(engine().seeks, QList<MediaTime>{94s}) << "6 s behind the edge";
    EXPECT_EQ(player.durationMs(), 160000.0) << "the duration runs a minute past the edge";
    ASSERT_TRUE(eventually([&] { return reports.size() >= 3; }));
    EXPECT_EQ(reports.first().toDouble(), 94000.0);

    // A viewer 30 s back stays there; GO LIVE comes back.
    player.seek(70000);
    EXPECT_EQ(engine().seeks.last(), MediaTime(70s));
    EXPECT_FALSE(player.atTheEdge());
    // The edge moves on to 120 s, which leaves the viewer 50 s behind.
    now += 20s;
    QTest::qWait(60);
    EXPECT_EQ(engine().seeks.last(), MediaTime(70s)) << "no automatic jump while behind by choice";
    // With data loaded up to 125 s the edge of 120 s is the nearer limit, so GO LIVE lands on 120
    // - 6 = 114 s.
    engine().change([](VideoValue &value) { value.buffered = {{70s, 125s}}; });
    player.goLive();
    ASSERT_TRUE(eventually([&] { return engine().seeks.last() == MediaTime(114s); }));
    EXPECT_TRUE(player.atTheEdge());
}

// The limit runs from one automatic reopen to the next. The first opening does not count, as the
// reopen 100 s after it goes through. After that, 100 s is too soon and 121 s is enough.
TEST_F(HlsPlayerControllerTest, AutomaticReopenAtMostOncePer120Seconds)
{
    engines.prepare = [](FakeVideoEngine &engine) { engine.duration = 100s; };
    start(u"/live/master.m3u8"_s, true);
    ASSERT_EQ(engines.made.size(), 1);
    // Far behind with nothing loaded near the edge: a tick asks to reopen.
    const auto fallBehind = [&] {
        engine().change([](VideoValue &value) {
            value.position = 10s;
            value.buffered = {};
        });
    };
    fallBehind();
    now += 100s;
    ASSERT_TRUE(eventually([&] { return engines.made.size() == 2 && player.ready(); }));
    fallBehind();
    now += 100s;
    // Long enough for several 20 ms ticks, each of which has to hold back.
    QTest::qWait(100);
    EXPECT_EQ(engines.made.size(), 2) << "the second automatic reopen within 120 s is skipped";
    now += 21s;
    ASSERT_TRUE(eventually([&] { return engines.made.size() == 3; }));

    // GO LIVE far behind with no usable target reopens at once, even
    // within 120 s of the last reopen.
    ASSERT_TRUE(eventually([&] { return player.ready(); }));
    engine().change([](VideoValue &value) { value.position = 40s; });
    now += 100s;
    QTest::qWait(60);
    EXPECT_EQ(engines.made.size(), 3);
    player.goLive();
    ASSERT_TRUE(eventually([&] { return engines.made.size() == 4; })) << "GO LIVE is never skipped";
}

// A step is noted with its time in the shared `fullscreenStep`, and the next player to start takes
// it. After 10 s it leads to one full-screen request, after 31 s to none.
TEST_F(HlsPlayerControllerTest, FullScreenCarriesOverALessonChange)
{
    // The player where the step was taken in full screen, then the next
    // lesson's, sharing the app's step.
    const auto playerWith = [this](HlsPlayerController &player) {
        HlsPlayerController::Dependencies deps;
        deps.makeEngine = engines.factory();
        deps.now = [this] { return now; };
        deps.fullscreenStep = &fullscreenStep;
        player.use(deps);
        player.setHasSteps(true);
    };
    // This player is never started. It only leaves the step behind for the fixture's `player`.
    HlsPlayerController stepped;
    playerWith(stepped);
    stepped.stepTakenInFullscreen();
    now += 10s;
    player.setHasSteps(true);
    QSignalSpy requests(&player, &HlsPlayerController::fullscreenRequested);
    start();
    EXPECT_EQ(requests.count(), 1);

    HlsPlayerController lateStep;
    playerWith(lateStep);
    lateStep.stepTakenInFullscreen();
    now += 31s;
    HlsPlayerController late;
    playerWith(late);
    QSignalSpy lateRequests(&late, &HlsPlayerController::fullscreenRequested);
    late.setUrl(url(u"/v/3/master.m3u8"_s));
    late.start();
    ASSERT_TRUE(eventually([&] { return late.ready(); }));
    EXPECT_EQ(lateRequests.count(), 0) << "after 30 s it stays inline";
    EXPECT_FALSE(fullscreenStep.take()) << "the step is used once";
}
