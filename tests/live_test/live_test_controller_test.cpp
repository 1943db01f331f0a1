/*
 * Drives a live-test controller through whole sessions without real time or a real hub. The
 * fixture builds the controller from lambdas that read the fixture's own fields, so a test changes
 * the lag, the sign-in or the route between two steps and the controller sees it at its next call.
 * Events go in through the fake hubs, time moves only when a test advances the manual clock, and
 * what comes out is read from the controller's state or from recorded lists of joins, answers,
 * sounds, routes and refreshes. The look for open live tests goes over a loopback backend, so
 * those checks wait for a condition instead of the clock.
 */
#include "../chat/fake_chat_hub.h"
#include "api/study_api.h"
#include "await_task.h"
#include "eventually.h"
#include "fake_live_test_hub.h"
#include "live_test/live_test_controller.h"
#include "live_test/live_test_rules.h"
#include "manual_live_clock.h"
#include "print_qstring.h"
#include "root_field_backend.h"
#include "session/app_lifecycle.h"
#include "session/sign_in_owner.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include <vector>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The coaching code is the same for every sign-in built here, so two of them differ just by
// student or by token. The sign-in tests rest on that difference.
SignIn liveSignIn(const QString &student, const QString &token)
{
    SignIn signIn;
    signIn.coachingCode = u"DEMO"_s;
    signIn.studentId = student;
    signIn.token = token;
    return signIn;
}

// The deadline keeps its default. Tests that need one set it on the returned question.
LiveQuestion liveQuestion(const QString &id, qint64 limitMs, const QString &type = u"MCQ_SINGLE"_s)
{
    LiveQuestion question;
    question.questionId = id;
    question.timeLimitMs = limitMs;
    question.type = type;
    return question;
}

// The controller on a hand-moved clock, with a recording hub, a lag the test
// sets and a loopback backend for the live tests open now.
class LiveTestControllerTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    LiveTestControllerTest()
    {
        // With an empty list the look at start finds nothing to invite to. A test that wants an
        // invitation from the backend must give its own answer before make().
        answer(u"Quorvel_tutorMyLiveTestNow"_s, QJsonArray{});
        hub.snapshot.title = u"Live quiz"_s;
        hub.snapshot.secondsPerQuestion = 20;
    }
    ~LiveTestControllerTest() override
    {
        // The controller goes first, so a reply that ends during the wait finds no controller to
        // call. The wait then lets the replies, which are children of the network manager, go
        // before the manager does.
        controller.reset();
        qvtest::eventually([this] { return network.findChildren<QNetworkReply *>().isEmpty(); });
    }

    // Every dependency captures the fixture and reads its field when called, not when the
    // controller is built. That is why a test may set lag, muted, location or signIn after make().
    // A second call replaces the controller, but the hubs, the clock and the recorded lists carry
    // on.
    LiveTestController &make()
    {
        LiveTestController::Dependencies deps;
        deps.hub = &hub;
        deps.chat = &chat;
        deps.clock = &clock;
        deps.lifecycle = &lifecycle;
        // Each offset is kept as well as answered, so a test can tell with which server offset the
        // lag was measured.
        deps.lagMs = [this](qint64 offsetMs) {
            offsets.append(offsetMs);
            return lag;
        };
        deps.activeSignIn = [this] { return signIn; };
        deps.api = [this] { return StudyApi::create(GraphqlClient(config, network)); };
        deps.serverOffsetMs = [this] { return appOffset; };
        deps.currentLocation = [this] { return location; };
        deps.refresh = [this](const QString &name) { refreshed.append(name); };
        deps.play = [this](LiveTestSound sound) { sounds.append(sound); };
        deps.muted = [this] { return muted; };
        controller = std::make_unique<LiveTestController>(std::move(deps));
        QObject::connect(controller.get(), &LiveTestController::pushRequested,
            [this](const QString &route) { pushed.append(route); });
        // The look at start asks the backend once.
        EXPECT_TRUE(qvtest::eventually([this] { return asked.value(u"Quorvel_tutorMyLiveTestNow"_s) >= 1; }));
        return *controller;
    }

    // Made and joined to "s1", which runs in class "mat-1".
    LiveTestController &joined()
    {
        // Goes the way a student does, by an invitation that is then accepted, so the hub has
        // already recorded one join when a test starts. Tests that count joins begin from that
        // one.
        LiveTestController &made = make();
        LiveTestInvite invite;
        invite.sessionId = u"s1"_s;
        invite.materialId = u"mat-1"_s;
        made.invited(invite);
        EXPECT_TRUE(qvtest::awaitTask(made.acceptInvite()));
        return made;
    }

    // Reads through the controller pointer, so make() or joined() must have run before.
    const LiveTestState &state() const { return controller->state(); }

    qvtest::ManualLiveClock clock;
    qvtest::FakeLiveTestHub hub;
    qvtest::FakeChatHub chat;
    AppLifecycle lifecycle;
    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    // The controller asks for this on demand. Resetting it stands for a signed-out student.
    std::optional<SignIn> signIn = liveSignIn(u"st-1"_s, u"token-1"_s);
    qint64 lag = 0;
    qint64 appOffset = 0;
    bool muted = false;
    // A route outside "/live/", so that joining has a class to push by default.
    QString location = u"/?tab=2"_s;
    QList<qint64> offsets;
    QStringList refreshed;
    QList<LiveTestSound> sounds;
    QStringList pushed;
    // Declared last and so destroyed first: the clock, the hubs and the fields its lambdas read
    // all outlive it.
    std::unique_ptr<LiveTestController> controller;
};

// The Done-when timeline: a lag of 3 s holds each event 3 s, never ahead of
// the one before it.
TEST_F(LiveTestControllerTest, HoldsEventsBackByTheLagInOrder)
{
    LiveTestController &test = joined();
    const qint64 start = clock.local;
    // Set after the join, so the snapshot is read without lag and just the events that follow are
    // held.
    lag = 3000;
    QStringList seen;
    // The signal may come more than once in the same state, so a state is noted just when it
    // differs from the last one. This catches LOCKED, which lasts no time at all on this clock.
    QObject::connect(&test, &LiveTestController::changed, [&] {
        if (seen.isEmpty() || seen.last() != test.questionState())
            seen.append(test.questionState());
    });

    // A server time of 0 means none was sent, so the question gets its full limit.
    hub.push(LiveQuestionEvent{liveQuestion(u"q1"_s, 20'000), 0});
    EXPECT_EQ(test.questionState(), u"NONE"_s);
    clock.advance(2999ms);
    EXPECT_FALSE(state().question);
    clock.advance(1ms);
    ASSERT_TRUE(state().question);
    EXPECT_EQ(test.questionState(), u"OPEN"_s);
    // The 20 s count from the moment the question is shown, 3 s after it was pushed. Counting from
    // the push would take the lag out of the student's time.
    EXPECT_EQ(state().questionEndsAt, start + 3000 + 20'000);
    EXPECT_EQ(test.remainingMs(), 20'000);

    clock.advance(2000ms); // T + 5000
    // Pushed at T + 5000 with 3 s of lag, so it is due at T + 8000.
    hub.push(LiveLockedEvent{u"q1"_s});
    clock.advance(100ms); // T + 5100, the lag down to 2 s
    lag = 2000;
    LiveRevealed revealed;
    revealed.questionId = u"q1"_s;
    revealed.score = 4;
    // By its own lag this would be due at T + 5100 + 2000 = T + 7100, ahead of the closing. It
    // must wait until T + 8000 and then come second.
    hub.push(LiveRevealedEvent{revealed});
    clock.advance(2899ms); // T + 7999
    EXPECT_EQ(test.questionState(), u"OPEN"_s);
    clock.advance(1ms); // T + 8000: the closing, then the reveal
    EXPECT_EQ(test.questionState(), u"REVEALED"_s);
    EXPECT_EQ(test.score(), 4);
    EXPECT_EQ(seen, (QStringList{u"OPEN"_s, u"LOCKED"_s, u"REVEALED"_s}));
    // Nothing is left scheduled once the queue has been emptied.
    EXPECT_EQ(clock.nextDue(), -1);

    // Once one event waits, a later one waits behind it even without lag.
    lag = 3000;
    hub.push(LiveQuestionEvent{liveQuestion(u"q2"_s, 20'000), 0});
    lag = 0;
    // Without lag this would show at once and close a question the student has not seen yet. It
    // joins the queue behind q2 instead, and both come out in the same advance.
    hub.push(LiveLockedEvent{u"q2"_s});
    EXPECT_EQ(state().question->questionId, u"q1"_s);
    clock.advance(3000ms);
    EXPECT_EQ(state().question->questionId, u"q2"_s);
    EXPECT_EQ(test.questionState(), u"LOCKED"_s);
}

TEST_F(LiveTestControllerTest, AQuestionShownAtOnceGetsWhatWasLeft)
{
    // The last case expects a question with no time at all, so the session must offer no seconds
    // per question either.
    hub.snapshot.secondsPerQuestion = 0;
    joined();
    const struct
    {
        const char *name;
        qint64 serverNow;
        qint64 deadline;
        qint64 limit;
        qint64 endsAfter;
    } cases[] = {
        {"what was left when sent", 50'000, 59'000, 20'000, 9000},
        {"no server clock: the full limit", 0, 59'000, 20'000, 20'000},
        {"deadline already past: at once", 50'000, 40'000, 20'000, 0},
        {"no limit at all: at once", 0, 0, 0, 0},
    };
    // The lag is 0 here, so each push is shown at once. With both times sent, the time left is
    // deadline minus server time: 59,000 - 50,000 = 9000. For a deadline already past, 40,000 -
    // 50,000 is below zero and counts as 0.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // An id of its own for each case, so that no push looks like the question already on
        // screen.
        LiveQuestion question = liveQuestion(u"q-"_s + QString::fromLatin1(c.name), c.limit);
        question.deadlineTs = c.deadline;
        hub.push(LiveQuestionEvent{question, c.serverNow});
        EXPECT_EQ(state().questionEndsAt, clock.local + c.endsAfter);
        // The offset is the server's time minus the local one, so it can be checked just where a
        // server time was sent.
        if (c.serverNow > 0) {
            EXPECT_EQ(state().offsetMs, c.serverNow - clock.local);
        }
    }
}

// A snapshot read at L with the server's clock at S.
TEST_F(LiveTestControllerTest, ASnapshotsQuestionRunsToItsDeadlinePlusTheLag)
{
    // The clock is not advanced in this test, so this one reading holds for every case.
    const qint64 local = clock.local;
    const qint64 serverNow = local + 7000;
    // The end is the time left on the server plus the lag, kept between 0 and the question's
    // limit: 12,000 + 3000 = 15,000; -5000 + 3000 falls below zero and gives 0; 12,000 + 20,000 =
    // 32,000 is cut to the limit of 20,000.
    const struct
    {
        const char *name;
        qint64 deadline;
        qint64 lag;
        qint64 endsAt;
    } cases[] = {
        {"12 s left, lag 3 s", serverNow + 12'000, 3000, local + 15'000},
        {"deadline 5 s ago", serverNow - 5000, 3000, local},
        {"lag 20 s: never more than the limit", serverNow + 12'000, 20'000, local + 20'000},
    };
    make();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LiveQuestion question = liveQuestion(u"q1"_s, 20'000);
        question.deadlineTs = c.deadline;
        hub.snapshot.question = question;
        hub.snapshot.serverNow = serverNow;
        // Must be set before the join, because the lag is measured while the snapshot is taken in.
        lag = c.lag;
        // Each case joins a session id of its own, so it is a real join and not a return to the
        // current session.
        ASSERT_TRUE(qvtest::awaitTask(controller->join(u"s"_s + QString::fromLatin1(c.name))));
        EXPECT_EQ(state().questionEndsAt, c.endsAt);
        EXPECT_EQ(state().offsetMs, 7000);
        // The lag was measured with the snapshot's offset.
        EXPECT_EQ(offsets.last(), 7000);
    }
    // Without the server's clock the session's offset stays (0 after a join).
    hub.snapshot.serverNow = 0;
    ASSERT_TRUE(qvtest::awaitTask(controller->join(u"s-no-clock"_s)));
    EXPECT_EQ(state().offsetMs, 0);
}

// The status turns to FINISHED at once, but the result waits 2.6 s behind the drum roll. Leaving
// within that time must call off both the result and the applause.
TEST_F(LiveTestControllerTest, TheResultFollowsTheEndWithApplauseUnlessLeftSooner)
{
    LiveFinished finished;
    finished.badge = u"GOLD"_s;
    const struct
    {
        const char *name;
        std::optional<std::chrono::milliseconds> leaveAfter;
        bool muted;
        QList<LiveTestSound> sounds;
    } cases[] = {
        {"stays", std::nullopt, false, {LiveTestSound::DrumRoll, LiveTestSound::Applause}},
        {"left after 2.5 s", 2500ms, false, {LiveTestSound::DrumRoll}},
        {"muted", std::nullopt, true, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded sounds outlive the controller that joined() replaces, so each case has to
        // start from an empty list.
        sounds.clear();
        muted = c.muted;
        LiveTestController &test = joined();
        hub.push(LiveFinishedEvent{finished});
        EXPECT_EQ(test.status(), u"FINISHED"_s);
        EXPECT_EQ(test.finished().badge, u"GOLD"_s);
        EXPECT_FALSE(test.resultShown());
        if (c.leaveAfter) {
            // 100 ms before the result would show. The 10 s after the leave prove that the pending
            // result was dropped and not just late.
            clock.advance(*c.leaveAfter);
            qvtest::awaitTask(test.leave());
            clock.advance(10s);
            EXPECT_FALSE(test.resultShown());
            // Just the last three are compared, since the list also keeps the refreshes of earlier
            // steps and cases.
            EXPECT_EQ(refreshed.last(3), (QStringList{u"myAttempts"_s, u"myTests"_s, u"myLiveTestNow"_s}));
        } else {
            // Checked on both sides of the limit: still hidden at 2599 ms, shown at 2600 ms. The
            // muted case passes here too, as muting takes away the sounds and not the result.
            clock.advance(2599ms);
            EXPECT_FALSE(test.resultShown());
            clock.advance(1ms);
            EXPECT_TRUE(test.resultShown());
        }
        // As vectors: Qt's list comparison hands two empty lists' null data
        // to memcmp, which the sanitizer build refuses.
        EXPECT_EQ(
            std::vector(sounds.cbegin(), sounds.cend()), std::vector(c.sounds.cbegin(), c.sounds.cend()));
    }
}

// A cancellation does not queue behind the lag as other events do. The question held for 3 s must
// go with it, or it would appear on a test that is already over.
TEST_F(LiveTestControllerTest, ACancellationDropsWhatIsHeldAndShowsAtOnce)
{
    LiveTestController &test = joined();
    lag = 3000;
    hub.push(LiveQuestionEvent{liveQuestion(u"q1"_s, 20'000), 0});
    hub.push(LiveCancelledEvent{});
    EXPECT_TRUE(test.cancelled());
    EXPECT_EQ(test.status(), u"CANCELLED"_s);
    EXPECT_FALSE(test.runOpen());
    clock.advance(10s);
    EXPECT_FALSE(test.hasQuestion());
}

TEST_F(LiveTestControllerTest, AnswersGoOutOnceWithTheLag)
{
    LiveTestController &test = joined();
    // More than the 30 s that may be sent, so the answer below shows the cap. The question itself
    // is still held for the whole 45 s.
    lag = 45'000;
    hub.push(LiveQuestionEvent{liveQuestion(u"q1"_s, 20'000, u"MCQ_MULTI"_s), 0});
    clock.advance(45s);
    ASSERT_TRUE(test.questionOpen());

    // The second "a" takes the first one back, which leaves "b" alone.
    for (const QString &option : {u"a"_s, u"b"_s, u"a"_s})
        test.toggle(option);
    EXPECT_EQ(test.selected(), QStringList{u"b"_s});
    // With neither options nor a number given, the options picked by toggle are sent.
    qvtest::awaitTask(test.answer(std::nullopt, std::nullopt));
    ASSERT_EQ(hub.answers.size(), 1);
    EXPECT_EQ(hub.answers.at(0).optionIds, QStringList{u"b"_s});
    EXPECT_EQ(hub.answers.at(0).lagMs, 30'000);
    EXPECT_TRUE(test.submitted());
    // Once an answer is sent, neither another answer nor a toggle may change it, so both calls
    // have no effect.
    qvtest::awaitTask(test.answer(QStringList{u"a"_s}, std::nullopt));
    test.toggle(u"c"_s);
    EXPECT_EQ(hub.answers.size(), 1);
    EXPECT_EQ(test.selected(), QStringList{u"b"_s});

    // Refused: it stays sent, with the server's reason.
    lag = 0;
    hub.reply = {false, u"Too late"_s};
    hub.push(LiveQuestionEvent{liveQuestion(u"q2"_s, 20'000), 0});
    // Nothing is picked for q2, as the choice made for q1 does not carry over, so there is nothing
    // to send and the count stays at 1.
    qvtest::awaitTask(test.answer(std::nullopt, std::nullopt));
    EXPECT_EQ(hub.answers.size(), 1);
    // 0.0 is a real answer. A check for a non-zero number instead of a present one would drop it.
    qvtest::awaitTask(test.answer(std::nullopt, 0.0));
    ASSERT_EQ(hub.answers.size(), 2);
    EXPECT_EQ(hub.answers.at(1).optionIds, QStringList{});
    EXPECT_EQ(hub.answers.at(1).numeric, 0.0);
    EXPECT_TRUE(test.submitted());
    EXPECT_EQ(test.error(), u"Too late"_s);

    // Failed while open: taken back, and it may go again.
    hub.answerFailure = u"The live test could not be reached. Check your internet."_s;
    hub.push(LiveQuestionEvent{liveQuestion(u"q3"_s, 20'000), 0});
    qvtest::awaitTask(test.answer(QStringList{u"x"_s}, std::nullopt));
    EXPECT_FALSE(test.submitted());
    EXPECT_TRUE(test.myOptionIds().isEmpty());
    EXPECT_EQ(test.error(), *hub.answerFailure);
    // After the closing the answer that was taken back can no longer go. The count of 3 includes
    // the failed attempt, which the fake hub recorded.
    hub.push(LiveLockedEvent{u"q3"_s});
    qvtest::awaitTask(test.answer(QStringList{u"x"_s}, std::nullopt));
    EXPECT_EQ(hub.answers.size(), 3);
}

TEST_F(LiveTestControllerTest, InvitationsShowOnceDismissedUntilPushedAgain)
{
    LiveTestInvite first;
    first.sessionId = u"s1"_s;
    first.title = u"Friction"_s;
    LiveTestInvite second;
    second.sessionId = u"s2"_s;
    // Set before make(), because the controller asks at start. The first entry is the one offered
    // first.
    answer(u"Quorvel_tutorMyLiveTestNow"_s,
        QJsonArray{QJsonObject{{u"sessionId"_s, u"s1"_s}, {u"title"_s, u"Friction"_s}},
            QJsonObject{{u"sessionId"_s, u"s2"_s}}});
    LiveTestController &test = make();
    ASSERT_TRUE(qvtest::eventually([&] { return test.hasInvite(); }));
    EXPECT_EQ(test.inviteTitle(), u"Friction"_s);

    test.dismissInvite();
    // The backend still lists s1, so the dismissal has to be remembered by session for s2 to come
    // up. After the second dismissal both are listed and neither shows.
    qvtest::awaitTask(test.checkNow());
    EXPECT_EQ(test.inviteSessionId(), u"s2"_s);
    test.dismissInvite();
    qvtest::awaitTask(test.checkNow());
    EXPECT_FALSE(test.hasInvite());

    // A push from the chat hub overrides the earlier dismissal of s1, where a listing by the
    // backend did not.
    chat.push(LiveTestInviteEvent{first});
    EXPECT_EQ(test.inviteSessionId(), u"s1"_s);
    EXPECT_TRUE(refreshed.contains(u"myLiveTestNow"_s));

    // In a session no invitation shows, nor does it forget a dismissal.
    ASSERT_TRUE(qvtest::awaitTask(test.acceptInvite()));
    // In a session the title comes from the hub's snapshot and no longer from the invitation,
    // which said "Friction".
    EXPECT_EQ(test.title(), u"Live quiz"_s);
    chat.push(LiveTestInviteEvent{second});
    EXPECT_FALSE(test.hasInvite());
}

TEST_F(LiveTestControllerTest, JoiningTakesTheStudentIntoTheClass)
{
    // The route is "/live/" plus the class id with percent encoding, so "mat 1" becomes "mat%201".
    // A student already under "/live/" is not moved, even if the invitation names another class.
    const struct
    {
        const char *name;
        QString location;
        std::optional<QString> inviteMaterial;
        QStringList pushed;
    } cases[] = {
        {"the invite's class", u"/?tab=2"_s, u"mat 1"_s, {u"/live/mat%201"_s}},
        {"already in a class", u"/live/other?x=1"_s, u"mat-1"_s, {}},
        {"looked up", u"/course/c1"_s, std::nullopt, {u"/live/mat-9"_s}},
    };
    // The backend names a different class than the invitations do, so the pushed route tells which
    // source was used.
    answer(u"Quorvel_tutorMyLiveTestNow"_s,
        QJsonArray{QJsonObject{{u"sessionId"_s, u"s1"_s}, {u"materialId"_s, u"mat-9"_s}}});
    LiveTestController &test = make();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        pushed.clear();
        location = c.location;
        LiveTestInvite invite;
        invite.sessionId = u"s1"_s;
        invite.materialId = c.inviteMaterial;
        test.invited(invite, true);
        ASSERT_TRUE(qvtest::awaitTask(test.acceptInvite()));
        // A class the invite names is known at once; another is looked up.
        if (!c.inviteMaterial) {
            // The lookup is a network request, so the route may come after the join has ended.
            EXPECT_TRUE(qvtest::eventually([&] { return !pushed.isEmpty(); }));
        }
        EXPECT_EQ(pushed, c.pushed);
        // All cases use session s1, so each must leave it for the next one to join again.
        qvtest::awaitTask(test.leave());
    }
}

TEST_F(LiveTestControllerTest, OpenJoinsOnlyWhenNotInTheSession)
{
    LiveTestController &test = make();
    // The second call succeeds as well but neither joins nor connects, since the student is
    // already in s1.
    EXPECT_TRUE(qvtest::awaitTask(test.open(u"s1"_s)));
    EXPECT_TRUE(qvtest::awaitTask(test.open(u"s1"_s)));
    EXPECT_EQ(hub.joins, QStringList{u"s1"_s});
    EXPECT_EQ(hub.connects, QStringList{signInOwner(*signIn)});

    // Another session leaves the first.
    EXPECT_TRUE(qvtest::awaitTask(test.open(u"s2"_s)));
    EXPECT_EQ(hub.disconnects, 1);

    // A failed join leaves no session, shows why, and may be tried again.
    hub.joinFailure = u"Session closed"_s;
    EXPECT_FALSE(qvtest::awaitTask(test.open(u"s3"_s)));
    EXPECT_FALSE(test.inSession());
    EXPECT_EQ(test.error(), u"Session closed"_s);
    hub.joinFailure.reset();
    // The retry that succeeds must also clear the message of the failed one.
    EXPECT_TRUE(qvtest::awaitTask(test.open(u"s3"_s)));
    EXPECT_EQ(test.error(), QString());

    // Without a sign-in there is no owner to connect for, so opening fails before any session
    // begins.
    signIn.reset();
    EXPECT_FALSE(qvtest::awaitTask(test.open(u"s4"_s)));
}

// One join per session at a time: opening the session being joined waits for
// that join instead of joining again.
TEST_F(LiveTestControllerTest, OpeningTheSessionBeingJoinedJoinsOnce)
{
    LiveTestController &test = make();
    qvtest::JoinGate gate;
    // The gate holds the fake hub's join, which keeps the first call unfinished while the others
    // start.
    hub.gate = &gate;
    // All three start before one of them is awaited. Awaiting each in turn would never have two
    // calls wait on the same join.
    auto first = test.open(u"s1"_s);
    auto second = test.open(u"s1"_s);
    auto third = test.join(u"s1"_s);
    EXPECT_TRUE(test.joining());
    gate.open();
    EXPECT_TRUE(qvtest::awaitTask(std::move(first)));
    EXPECT_TRUE(qvtest::awaitTask(std::move(second)));
    EXPECT_TRUE(qvtest::awaitTask(std::move(third)));
    EXPECT_EQ(hub.joins, QStringList{u"s1"_s});
    EXPECT_EQ(hub.disconnects, 0);
    EXPECT_FALSE(test.joining());

    // A join that a leave made stale changes nothing when it ends.
    auto stale = test.open(u"s2"_s);
    qvtest::awaitTask(test.leave());
    // Set before the gate opens, so the abandoned join has a failure to report. It returns false,
    // but its message must not reach a student who has already left.
    hub.joinFailure = u"Session closed"_s;
    gate.open();
    EXPECT_FALSE(qvtest::awaitTask(std::move(stale)));
    EXPECT_FALSE(test.inSession());
    EXPECT_EQ(test.error(), QString());
}

// A renewed token keeps the test; another student or coaching leaves it.
TEST_F(LiveTestControllerTest, OnlyAnotherStudentLeavesTheSession)
{
    LiveTestController &test = joined();
    const SignIn renewed = liveSignIn(u"st-1"_s, u"token-2"_s);
    // The controller is told of both sign-ins and compares them. The fixture's field follows
    // afterwards, so that later calls read the new token.
    test.signInChanged(signIn, renewed);
    signIn = renewed;
    EXPECT_TRUE(test.inSession());
    EXPECT_EQ(hub.disconnects, 0);

    // The look at start has already been counted, so a new one shows just as a rise above this
    // number.
    const int asks = asked.value(u"Quorvel_tutorMyLiveTestNow"_s);
    const SignIn other = liveSignIn(u"st-2"_s, u"token-3"_s);
    test.signInChanged(signIn, other);
    signIn = other;
    EXPECT_FALSE(test.inSession());
    EXPECT_EQ(hub.disconnects, 1);
    // It looks for the new student's live tests.
    EXPECT_TRUE(qvtest::eventually([&] { return asked.value(u"Quorvel_tutorMyLiveTestNow"_s) > asks; }));
}

// When the hub's connection ends for good during a run, the loss shows and
// the controller connects and joins again, waiting longer each time.
TEST_F(LiveTestControllerTest, AConnectionLostForGoodIsRejoinedWithGrowingWaits)
{
    LiveTestController &test = joined();
    // Set after joined(), so the first join worked and the attempts to come back fail.
    hub.joinFailure = u"The live test could not be reached. Check your internet."_s;
    hub.push(LiveClosedEvent{});
    EXPECT_TRUE(test.connectionLost());
    const qsizetype joins = hub.joins.size();
    // The waits double: 1 s, then 2 s, then 4 s. Each is checked 1 ms early and again when due,
    // and the loss stays on show while the attempts fail.
    clock.advance(999ms);
    EXPECT_EQ(hub.joins.size(), joins);
    clock.advance(1ms);
    EXPECT_EQ(hub.joins.size(), joins + 1);
    clock.advance(1999ms);
    EXPECT_EQ(hub.joins.size(), joins + 1);
    clock.advance(1ms);
    EXPECT_EQ(hub.joins.size(), joins + 2);
    EXPECT_TRUE(test.connectionLost());

    hub.joinFailure.reset();
    hub.snapshot.status = u"RUNNING"_s;
    hub.snapshot.score = 9;
    // The third attempt works. It takes the score from the new snapshot, clears the loss and
    // leaves no further attempt scheduled.
    clock.advance(4000ms);
    EXPECT_EQ(hub.joins.size(), joins + 3);
    EXPECT_FALSE(test.connectionLost());
    EXPECT_EQ(test.score(), 9);
    EXPECT_EQ(clock.nextDue(), -1);

    // After the end nothing is rejoined.
    hub.push(LiveFinishedEvent{});
    // Lets the 2.6 s before the result pass, so nothing of the ending is still pending when the
    // connection closes.
    clock.advance(3s);
    hub.push(LiveClosedEvent{});
    EXPECT_FALSE(test.connectionLost());
    hub.push(LiveReconnectedEvent{});
    clock.advance(60s);
    EXPECT_EQ(hub.joins.size(), joins + 3);
}

TEST_F(LiveTestControllerTest, AReconnectOrAResumeDuringTheRunRejoins)
{
    LiveTestController &test = joined();
    lag = 3000;
    // Held for 3 s and still waiting when the reconnect comes.
    hub.push(LiveQuestionEvent{liveQuestion(u"q1"_s, 20'000), 0});
    LiveQuestion current = liveQuestion(u"q9"_s, 20'000);
    hub.snapshot.question = current;
    hub.snapshot.questionState = u"OPEN"_s;
    hub.snapshot.hasMyAnswer = true;
    // Joins again at once, without the growing waits used after a final loss. The snapshot's
    // question shows straight away although the lag is 3 s, and the answer already given counts as
    // submitted.
    hub.push(LiveReconnectedEvent{});
    EXPECT_EQ(hub.joins.size(), 2);
    EXPECT_EQ(state().question->questionId, u"q9"_s);
    EXPECT_TRUE(test.submitted());
    // The snapshot dropped what was held.
    clock.advance(5s);
    EXPECT_EQ(state().question->questionId, u"q9"_s);

    // Coming back to the app may have missed pushes, so it is treated like a reconnect and adds a
    // third join.
    lifecycle.setState(AppLifecycle::State::Hidden);
    lifecycle.setState(AppLifecycle::State::Resumed);
    EXPECT_EQ(hub.joins.size(), 3);
    EXPECT_FALSE(hub.lagReports.isEmpty());
}

} // namespace
