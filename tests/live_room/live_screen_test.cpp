// The live-class page's controller against a loopback backend: joins, the
// waiting re-joins, the heartbeat and "Watch here".
#include "print_qstring.h"

#include "api/study_api.h"
#include "eventually.h"
#include "features/live_room/live_screen_controller.h"
#include "features/live_room/live_texts.h"
#include "live_test/live_lag_meter.h"
#include "player/screen_awake.h"
#include "root_field_backend.h"
#include "usage/screen_areas.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The backend's GraphQL root fields; answers are set, and requests counted and looked up, under
// these names.
const QString join = u"Quorvel_tutorJoinLiveClass"_s;
const QString heartbeat = u"Quorvel_tutorLiveHeartbeat"_s;

// Builds a join reply in which the stage decides the fields: addresses and the on-air time come
// only with LIVE and ENDED, and a session id with stages other than IDLE and RECEIVING. The flags
// take out the session or the audio address to test their absence.
QJsonObject joinAnswer(const QString &stage, bool withSession = true, bool withAudio = true)
{
    QJsonObject answer{{u"materialId"_s, u"live-1"_s}, {u"title"_s, u"Kinematics live"_s},
        {u"stage"_s, stage}, {u"startsAt"_s, u"2026-12-16T18:00:00Z"_s}, {u"minutes"_s, 45},
        {u"watermark"_s, u"Asha · 3210"_s}};
    if (stage == u"LIVE"_s || stage == u"ENDED"_s) {
        answer.insert(u"playbackUrl"_s, u"https://media.example/live/master.m3u8"_s);
        if (withAudio)
            answer.insert(u"audioUrl"_s, u"https://media.example/live-audio/master.m3u8"_s);
        answer.insert(u"onAirAt"_s, u"2026-12-16T18:01:00Z"_s);
    }
    if (withSession && stage != u"IDLE"_s && stage != u"RECEIVING"_s)
        answer.insert(u"sessionId"_s, u"view-1"_s);
    return answer;
}

// Runs a real LiveScreenController over HTTP against the fixture's server. A test sets the answers
// first, calls open(), then waits for a state, since joins and heartbeats run on real, very short
// timers. Changing an answer later acts on the next request, which is how a test moves a class
// from one stage to another.
class LiveScreenTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    ~LiveScreenTest() override
    {
        // The controller goes first so that it starts nothing new. Open replies are children of
        // network, and the wait lets them finish before the network and server are destroyed.
        live.reset();
        qvtest::eventually([this] { return network.findChildren<QNetworkReply *>().isEmpty(); });
    }

    // The short default delays keep the tests quick; a long beat keeps further heartbeats out of a
    // test's way. The controller gets plain pointers to awake, areas and lagMeter, which must
    // outlive it.
    void open(std::chrono::milliseconds retry = 30ms, std::chrono::milliseconds beat = 40ms)
    {
        LiveScreenController::Dependencies deps;
        deps.api = [this] { return StudyApi::create(GraphqlClient(config, network)); };
        deps.deviceId = []() -> QCoro::Task<QString> { co_return u"device-7"_s; };
        deps.awake = &awake;
        deps.areas = &areas;
        deps.resolve = [this](const QString &address) { return config.resolve(address); };
        deps.retryDelay = retry;
        deps.heartbeatPeriod = beat;
        deps.lag = &lagMeter;
        live = std::make_unique<LiveScreenController>();
        live->setMaterialId(u"live-1"_s);
        live->use(deps);
    }
    // The count rises when the server receives a request, before its answer is read, so join() is
    // checked too. After a rejoin, join() may still be the earlier answer, so tests then also wait
    // for something that the new answer changes.
    bool joinedTimes(int count)
    {
        return qvtest::eventually([&] { return asked.value(join) >= count && live->join(); });
    }

    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    QList<bool> switched;
    ScreenAwake awake{[this](bool on) -> QCoro::Task<> {
        switched.append(on);
        co_return;
    }};
    ScreenAreas areas;
    // Set by hand in milliseconds since the epoch; the lag meter reads it as the current time.
    qint64 lagClock = 0;
    LiveLagMeter lagMeter{[this] { return lagClock; }};
    // Declared last, after everything it points to.
    std::unique_ptr<LiveScreenController> live;
};

// While the class plays, the live-test lag meter hears of it: its on-air
// time, the player's positions; and of its end when it stops playing here.
TEST_F(LiveScreenTest, FeedsTheLiveTestLagMeterWhileItPlays)
{
    // Answers are set before open(), because opening starts the first join.
    answer(join, joinAnswer(u"LIVE"_s));
    answer(heartbeat, true);
    open(30ms, 10s);
    ASSERT_TRUE(qvtest::eventually([&] { return live->view() == LiveScreenController::View::Playing; }));
    EXPECT_EQ(lagMeter.owner(), live.get());
    // Until the player reports a position, the lag is unknown and not 0.
    EXPECT_EQ(lagMeter.lagMs(0), LiveLagMeter::unknownLagMs);

    // On air at 18:01; ten minutes later the video is at 9:50.
    const qint64 onAir = QDateTime::fromString(u"2026-12-16T18:01:00Z"_s, Qt::ISODate).toMSecsSinceEpoch();
    // 600 s after going on air the video is at 590 s. That is 10 s behind, and the meter reports
    // 14,000 ms, so it adds 4,000 ms to the plain difference.
    lagClock = onAir + 600'000;
    live->livePosition(590'000.0);
    EXPECT_EQ(lagMeter.lagMs(0), 14'000);
    // An empty position makes the lag unknown again, and the old value is not kept.
    live->livePosition(QVariant());
    EXPECT_EQ(lagMeter.lagMs(0), LiveLagMeter::unknownLagMs);

    live.reset();
    // With no class playing, the meter has no owner and its lag is 0, which is different from
    // unknown.
    EXPECT_EQ(lagMeter.owner(), nullptr);
    EXPECT_EQ(lagMeter.lagMs(0), 0);
}

TEST_F(LiveScreenTest, AClassThatStartsWhileOpenGoesFromWaitingToLiveByItsRejoins)
{
    // The test never calls rejoin(): the controller's own repeated joins must pick up each changed
    // answer.
    answer(join, joinAnswer(u"IDLE"_s));
    open();
    EXPECT_EQ(areas.current(), ScreenArea::Live);
    ASSERT_TRUE(joinedTimes(1));
    EXPECT_EQ(live->view(), LiveScreenController::View::Waiting);
    EXPECT_EQ(live->waitingTitle(u"en"_s), u"The class has not started yet"_s);
    EXPECT_FALSE(live->heartbeating());
    EXPECT_FALSE(awake.held());

    answer(join, joinAnswer(u"RECEIVING"_s));
    ASSERT_TRUE(qvtest::eventually([&] { return live->stage() == u"RECEIVING"_s; }));
    EXPECT_EQ(live->waitingTitle(u"en"_s), u"Starting soon — your teacher is getting ready."_s);
    EXPECT_FALSE(live->audioSwitchShown());

    // The heartbeat's answer is set before LIVE because heartbeats start once a live class with a
    // session is joined.
    answer(heartbeat, true);
    answer(join, joinAnswer(u"LIVE"_s));
    ASSERT_TRUE(qvtest::eventually([&] { return live->stage() == u"LIVE"_s; }));
    EXPECT_EQ(live->view(), LiveScreenController::View::Playing);
    EXPECT_EQ(live->url(), u"https://media.example/live/master.m3u8"_s);
    EXPECT_TRUE(live->heartbeating());
    EXPECT_TRUE(awake.held());
    // Counted once the class is live. Three heartbeats 40 ms apart last longer than the 30 ms
    // retry delay, so a re-join still running would raise the count.
    const int joins = asked.value(join);
    // Heartbeats follow; no more joins while it plays.
    ASSERT_TRUE(qvtest::eventually([&] { return asked.value(heartbeat) >= 3; }));
    EXPECT_EQ(asked.value(join), joins);
    const QJsonObject variables = sent(heartbeat).last().json().value(u"variables"_s).toObject();
    EXPECT_EQ(variables.value(u"sessionId"_s).toString(), u"view-1"_s);
    EXPECT_EQ(sent(join).first().json().value(u"variables"_s).toObject().value(u"deviceId"_s).toString(),
        u"device-7"_s);
}

TEST_F(LiveScreenTest, AFalseHeartbeatShowsAnotherDeviceAndWatchHereTakesItBack)
{
    answer(join, joinAnswer(u"LIVE"_s));
    answer(heartbeat, false);
    open();
    ASSERT_TRUE(qvtest::eventually([&] { return live->view() == LiveScreenController::View::Elsewhere; }));
    // When the class plays on another device, this one stops its heartbeats and lets the screen
    // sleep.
    EXPECT_FALSE(live->heartbeating());
    EXPECT_FALSE(awake.held());
    EXPECT_FALSE(live->audioSwitchShown());
    const int beats = asked.value(heartbeat);

    // Changed before the rejoin; a false answer to the new session's heartbeat would bring
    // Elsewhere straight back.
    answer(heartbeat, true);
    live->rejoin(); // "Watch here"
    ASSERT_TRUE(joinedTimes(2));
    ASSERT_TRUE(qvtest::eventually([&] { return live->view() == LiveScreenController::View::Playing; }));
    EXPECT_TRUE(awake.held());
    // At least two more heartbeats must arrive before the view is checked again, so Playing is not
    // just the moment after the join.
    ASSERT_TRUE(qvtest::eventually([&] { return asked.value(heartbeat) > beats + 1; }));
    EXPECT_EQ(live->view(), LiveScreenController::View::Playing);
}

TEST_F(LiveScreenTest, HeartbeatsOnlyWithASessionAndAFailedOneIsTriedAgain)
{
    // Without a session id the class still plays, but there is nothing to send a heartbeat for.
    answer(join, joinAnswer(u"LIVE"_s, false));
    open();
    ASSERT_TRUE(joinedTimes(1));
    EXPECT_EQ(live->view(), LiveScreenController::View::Playing);
    EXPECT_FALSE(live->heartbeating());

    answers.insert(heartbeat, FixtureServer::Answer::raw(500, "down"));
    answer(join, joinAnswer(u"LIVE"_s));
    live->rejoin();
    // The second request shows that a failed heartbeat does not stop the next. Only an answer of
    // false means another device; an HTTP 500 leaves the class playing.
    ASSERT_TRUE(qvtest::eventually([&] { return asked.value(heartbeat) >= 2; }));
    EXPECT_EQ(live->view(), LiveScreenController::View::Playing);
    EXPECT_TRUE(live->heartbeating());
}

TEST_F(LiveScreenTest, AudioOnlyFallsBackToThePlaybackAddressWithoutAnAudioAddress)
{
    answer(join, joinAnswer(u"LIVE"_s));
    answer(heartbeat, true);
    open();
    ASSERT_TRUE(joinedTimes(1));
    ASSERT_TRUE(live->audioSwitchShown());
    live->setAudioOnly(true);
    EXPECT_EQ(live->url(), u"https://media.example/live-audio/master.m3u8"_s);

    // The new answer has no audio address. The choice of audio only is kept while the url falls
    // back to the video address, so audio returns by itself once an address comes again, as the
    // last part shows.
    answer(join, joinAnswer(u"LIVE"_s, true, false));
    live->rejoin();
    ASSERT_TRUE(joinedTimes(2));
    ASSERT_TRUE(qvtest::eventually([&] { return !live->audioSwitchShown(); }));
    EXPECT_TRUE(live->audioOnly());
    EXPECT_EQ(live->view(), LiveScreenController::View::Playing);
    EXPECT_EQ(live->url(), u"https://media.example/live/master.m3u8"_s);

    // An address relative to the backend plays from the backend.
    QJsonObject relative = joinAnswer(u"LIVE"_s);
    // A path without a host goes through the resolve dependency, which puts the server's base URL
    // in front.
    relative.insert(u"audioUrl"_s, u"/media/live-audio/live-1/master.m3u8"_s);
    answer(join, relative);
    live->rejoin();
    ASSERT_TRUE(joinedTimes(3));
    ASSERT_TRUE(qvtest::eventually([&] { return live->audioSwitchShown(); }));
    EXPECT_EQ(live->url(), server.baseUrl() + u"/media/live-audio/live-1/master.m3u8"_s);
}

TEST_F(LiveScreenTest, AFirstFailureShowsTheErrorALaterOneKeepsTheClass)
{
    // No class has been joined yet, so there is nothing to keep and the page shows the failure. It
    // stays there until rejoin() is called.
    answers.insert(join, FixtureServer::Answer::businessError(u"Not your class"_s, join));
    open();
    ASSERT_TRUE(qvtest::eventually([&] { return live->phase() == LiveScreenController::Phase::Failed; }));
    // Nothing retries by itself.
    EXPECT_FALSE(live->rejoinPending());
    EXPECT_FALSE(live->heartbeating());

    // ENDED without a session or audio address still has a playback address, and that is enough to
    // play.
    answer(join, joinAnswer(u"ENDED"_s, false, false));
    live->rejoin();
    ASSERT_TRUE(qvtest::eventually([&] { return live->phase() == LiveScreenController::Phase::Joined; }));
    // ENDED with an address still plays; the player's end does not rejoin.
    EXPECT_EQ(live->view(), LiveScreenController::View::Playing);
    const int joins = asked.value(join);
    live->playerEnded();
    EXPECT_EQ(asked.value(join), joins);
    // The end of playback releases the screen, although the stage and view came from the same
    // join.
    EXPECT_FALSE(awake.held());

    answers.insert(join, FixtureServer::Answer::raw(503, "busy"));
    live->rejoin();
    // Tried again and again, the last class kept meanwhile.
    ASSERT_TRUE(qvtest::eventually([&] { return asked.value(join) >= joins + 3; }));
    EXPECT_EQ(live->phase(), LiveScreenController::Phase::Joined);
    EXPECT_EQ(live->stage(), u"ENDED"_s);
}

TEST(LiveTexts, StartTimes)
{
    // A fixed now makes the texts independent of the day of the run. A start on the same date
    // reads "Today"; the next day already gets its weekday and date.
    const QDateTime now = QDateTime(QDate(2026, 12, 16), QTime(10, 0));
    EXPECT_EQ(
        liveWhen(QDateTime(QDate(2026, 12, 16), QTime(15, 4)), now, Language::English), u"Today, 3:04 PM"_s);
    EXPECT_EQ(liveWhen(QDateTime(QDate(2026, 12, 17), QTime(9, 30)), now, Language::English),
        u"Thu, Dec 17, 9:30 AM"_s);
    LiveJoin waiting;
    waiting.startsAt = QDateTime(QDate(2026, 12, 16), QTime(18, 0));
    waiting.minutes = 45;
    EXPECT_EQ(liveWaitingBody(waiting, now, Language::English),
        u"Starts Today, 6:00 PM · 45 min\nThis page opens the class by itself when your teacher goes live."_s);
    // Once the stage is LIVE, the line uses onAirAt and not the planned start: 6:02 PM, although
    // the class was due at 6:00.
    waiting.stage = u"LIVE"_s;
    waiting.onAirAt = QDateTime(QDate(2026, 12, 16), QTime(18, 2));
    EXPECT_EQ(liveTimeLine(waiting, now, Language::English), u"Live since 6:02 PM"_s);
}

} // namespace
