// The play of one challenge drop on a clock moved by hand, against a
// loopback backend: the ready card, the countdown on the server's seconds,
// the pauses after a verdict, leaving in its three ways, a late reply, and a
// game check sent again.
#include "../live_test/manual_live_clock.h"
#include "api/graphql_client.h"
#include "api/study_api.h"
#include "config.h"
#include "data/data_providers.h"
#include "features/challenge/challenge_play_controller.h"
#include "player/screen_awake.h"
#include "session/app_lifecycle.h"

#include "eventually.h"
#include "fake_clock.h"
#include "print_qstring.h"
#include "root_field_backend.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Stage = ChallengePlayController::Stage;

const QString flowStart = u"Quorvel_tutorStartChallenge"_s;
const QString flowAnswer = u"Quorvel_tutorAnswerChallenge"_s;
const QString flowAbandon = u"Quorvel_tutorAbandonChallenge"_s;
const QString flowFinishGame = u"Quorvel_tutorFinishChallengeGame"_s;

// A play of three questions at `index`, the question open with
// `secondsLeft` on the server's clock.
QJsonObject flowPlay(qint64 index, double secondsLeft = 20, qint64 score = 0)
{
    // The index also sets the number of right answers and the question's id, so flowPlay(2) is a
    // play with two right answers at question q2. The 20 seconds inside the question are its full
    // time and are separate from secondsLeft.
    QJsonArray options;
    for (const QString &id : {u"a"_s, u"b"_s, u"c"_s, u"d"_s})
        options.append(QJsonObject{{u"id"_s, id}, {u"text"_s, u"Option "_s + id}});
    return QJsonObject{{u"playId"_s, u"play-1"_s}, {u"dropId"_s, u"drop-1"_s}, {u"challengeId"_s, u"chl-1"_s},
        {u"challengeName"_s, u"Physics sprint"_s}, {u"total"_s, 3}, {u"index"_s, index}, {u"score"_s, score},
        {u"correctCount"_s, index}, {u"streak"_s, 0}, {u"finished"_s, false}, {u"secondsLeft"_s, secondsLeft},
        {u"question"_s,
            QJsonObject{{u"id"_s, u"q"_s + QString::number(index)}, {u"text"_s, u"Question"_s},
                {u"options"_s, options}, {u"seconds"_s, 20}}}};
}

// A finished play has no question; index has reached total and a summary is there instead. Rank 4
// after 6 is what the result reads as two places up.
QJsonObject flowFinished(qint64 score, bool endedEarly = false)
{
    return QJsonObject{{u"playId"_s, u"play-1"_s}, {u"dropId"_s, u"drop-1"_s}, {u"challengeId"_s, u"chl-1"_s},
        {u"challengeName"_s, u"Physics sprint"_s}, {u"total"_s, 3}, {u"index"_s, 3}, {u"score"_s, score},
        {u"correctCount"_s, 1}, {u"streak"_s, 0}, {u"finished"_s, true}, {u"secondsLeft"_s, 0},
        {u"summary"_s,
            QJsonObject{{u"score"_s, score}, {u"correctCount"_s, 1}, {u"total"_s, 3}, {u"bestStreak"_s, 1},
                {u"endedEarly"_s, endedEarly}, {u"rank"_s, 4}, {u"previousRank"_s, 6}}}};
}

// The verdict carries the play as it stands after the answer, so the caller decides what comes
// next: another question or a finished play. The 120 points here do not enter that play's score; a
// test that wants them there must put them in the play it passes.
QJsonObject flowVerdict(const QString &questionId, bool correct, const QJsonObject &play)
{
    return QJsonObject{{u"questionId"_s, questionId}, {u"correct"_s, correct}, {u"timedOut"_s, false},
        {u"correctOptionId"_s, u"b"_s}, {u"points"_s, correct ? 120 : 0}, {u"speedBonus"_s, 0},
        {u"multiplier"_s, 1}, {u"streak"_s, correct ? 1 : 0}, {u"play"_s, play}};
}

// Built from a fresh play, with index and score at zero, so it opens with the ready card; the
// question is taken out because the game stands in its place.
QJsonObject flowGamePlay()
{
    QJsonObject play = flowPlay(0);
    play.remove(u"question"_s);
    play.insert(u"total"_s, 1);
    play.insert(u"game"_s,
        QJsonObject{{u"playId"_s, u"play-1"_s}, {u"game"_s, u"QUICK_MATH"_s}, {u"level"_s, u"MEDIUM"_s},
            {u"seconds"_s, 60}, {u"seed"_s, 7}, {u"scored"_s, true}, {u"round"_s, u"{}"_s}});
    return play;
}

// The fixture joins a loopback backend with a clock that moves when a test says so. Waits in
// eventually let real network replies in without moving that clock, so time limits can be checked
// to the millisecond.
class ChallengeFlowTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    ChallengeFlowTest()
    {
        answer(flowStart, flowPlay(0));
        answer(flowAbandon, flowFinished(120, true));
    }

    std::unique_ptr<ChallengePlayController> open()
    {
        // Each call makes a new controller and thereby a new start request. The answer for
        // flowStart must be in place before, since the function returns once the stage has left
        // Loading.
        auto made = std::make_unique<ChallengePlayController>();
        made->setDropId(u"drop-1"_s);
        made->use({.api = [this] { return api; },
            .clock = &clock,
            .data = &data,
            .lifecycle = &lifecycle,
            .awake = &awake,
            .resolve = [this](const QString &path) { return config.resolve(path); }});
        // Not an ASSERT, which cannot be used in a function that returns a value.
        EXPECT_TRUE(qvtest::eventually([&] { return made->stage() != Stage::Loading; }));
        return made;
    }

    // The variables of the requests naming `field`, in order.
    QList<QJsonObject> variablesOf(const QString &field) const
    {
        QList<QJsonObject> found;
        for (const FixtureServer::Request &request : sent(field))
            found.append(request.json().value(u"variables"_s).toObject());
        return found;
    }

    // The order matters: members are built from top to bottom and taken down in reverse. The
    // config needs the base class's server, api needs config and network, and data asks for api
    // through its function.
    qvtest::ManualLiveClock clock;
    AppLifecycle lifecycle;
    ScreenAwake awake{nullptr};
    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(config, network));
    DataProviders data{[this] { return api; }};
};

} // namespace

TEST_F(ChallengeFlowTest, HowAPlayOpens)
{
    struct Case
    {
        const char *name;
        QJsonObject play;
        Stage first;
        // After the ready card's 2600 ms.
        Stage then;
    };
    // A play counts as fresh while both its index and its score are zero; 50 points at the first
    // question are enough to skip the ready card.
    const Case cases[] = {
        {"a fresh drop shows the ready card first", flowPlay(0), Stage::Ready, Stage::Question},
        {"a play under way opens its question at once", flowPlay(2), Stage::Question, Stage::Question},
        {"some score counts as under way", flowPlay(0, 20, 50), Stage::Question, Stage::Question},
        {"a finished play shows its result", flowFinished(300), Stage::Done, Stage::Done},
        {"a game drop gets the ready card, then its game", flowGamePlay(), Stage::Ready, Stage::Game},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        answer(flowStart, c.play);
        const auto play = open();
        EXPECT_EQ(play->stage(), c.first);
        EXPECT_EQ(play->playing(), c.first != Stage::Done);
        if (c.first == Stage::Ready) {
            EXPECT_EQ(play->readySubtitle(),
                c.then == Stage::Game ? u"Physics sprint · Quick Math"_s : u"Physics sprint"_s);
        }
        // One millisecond short of 2600 nothing may have moved yet.
        clock.advance(2599ms);
        EXPECT_EQ(play->stage(), c.first);
        clock.advance(1ms);
        EXPECT_EQ(play->stage(), c.then);
    }
}

TEST_F(ChallengeFlowTest, TheCountdownRunsOnTheServersSecondsAndTimesOutOnce)
{
    answer(flowStart, flowPlay(1, 4.2));
    const auto play = open();
    ASSERT_EQ(play->stage(), Stage::Question);
    EXPECT_DOUBLE_EQ(play->secondsLeft(), 4.2) << "the server's time, not the question's 20 s";
    // The ring rounds the remaining seconds up: 4.2 shows 5, 3.2 shows 4, and the last tenth still
    // shows 1.
    EXPECT_EQ(play->ringText(), u"5"_s);
    EXPECT_TRUE(play->ringWarns());
    clock.advance(1000ms);
    EXPECT_EQ(play->ringText(), u"4"_s);

    // Out of time: no option goes with the answer, and only once.
    answer(flowAnswer, flowVerdict(u"q1"_s, false, flowPlay(2)));
    // 1000 + 3100 ms leave 0.1 of the 4.2 seconds; the next 200 ms go past zero and send the
    // timeout.
    clock.advance(3100ms);
    EXPECT_EQ(play->ringText(), u"1"_s);
    clock.advance(200ms);
    ASSERT_TRUE(qvtest::eventually([&] { return play->stage() == Stage::Reveal; }));
    // Half a second is still inside the pause after a wrong answer, and time running on over the
    // same question must not send a second timeout.
    clock.advance(500ms);
    const QList<QJsonObject> answers = variablesOf(flowAnswer);
    ASSERT_EQ(answers.size(), 1);
    // isNull holds for an explicit JSON null, not for an absent key, so the option has to be sent
    // as null.
    EXPECT_TRUE(answers.first().value(u"optionId"_s).isNull());
    EXPECT_EQ(answers.first().value(u"questionId"_s).toString(), u"q1"_s);
}

TEST_F(ChallengeFlowTest, NoTimeLeftTimesOutAtTheFirstTick)
{
    answer(flowStart, flowPlay(1, 0));
    answer(flowAnswer, flowVerdict(u"q1"_s, false, flowPlay(2)));
    const auto play = open();
    ASSERT_EQ(play->stage(), Stage::Question);
    // Zero seconds are not acted on while the play opens but at the clock's first 100 ms step.
    // Processing events gives a request sent too early the chance to reach the backend and be
    // counted.
    clock.advance(99ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(asked.value(flowAnswer), 0);
    clock.advance(1ms);
    ASSERT_TRUE(qvtest::eventually([&] { return asked.value(flowAnswer) == 1; }));
}

TEST_F(ChallengeFlowTest, AVerdictStaysLongerWhenWrongAndOneAnswerGoesAtATime)
{
    struct Case
    {
        bool correct;
        std::chrono::milliseconds pause;
    };
    for (const Case c : {Case{true, 1300ms}, Case{false, 1900ms}}) {
        SCOPED_TRACE(c.correct ? "right" : "wrong");
        answer(flowStart, flowPlay(1));
        answer(flowAnswer, flowVerdict(u"q1"_s, c.correct, flowPlay(2, 20, c.correct ? 120 : 0)));
        const int before = asked.value(flowAnswer);
        const auto play = open();
        // Both taps come before events are handled, so the first must lock the question by itself
        // without waiting for the reply. Option b is at place 1.
        play->answer(u"b"_s);
        play->answer(u"c"_s);
        EXPECT_EQ(play->options().at(1).state, int(ChallengePlayController::TileState::Picked));
        ASSERT_TRUE(qvtest::eventually([&] { return play->stage() == Stage::Reveal; }));
        EXPECT_EQ(asked.value(flowAnswer), before + 1) << "the second tap sent nothing";
        // The score follows the verdict at once, while the question stays q1 until the pause is
        // over.
        EXPECT_EQ(play->score(), c.correct ? 120 : 0);
        clock.advance(c.pause - 1ms);
        EXPECT_EQ(play->stage(), Stage::Reveal);
        EXPECT_EQ(play->questionId(), u"q1"_s);
        clock.advance(1ms);
        EXPECT_EQ(play->stage(), Stage::Question);
        EXPECT_EQ(play->questionId(), u"q2"_s);
    }
}

TEST_F(ChallengeFlowTest, TheLastVerdictLeadsToTheResultWhichOffersTheNextDrop)
{
    const QString challenges = u"Quorvel_tutorMyChallenges"_s;
    const QString board = u"Quorvel_tutorMyChallengeLeaderboard"_s;
    const auto openDrop = [](const QString &id, int closesInHours, bool inProgress) {
        return QJsonObject{{u"dropId"_s, id}, {u"challengeName"_s, u"Physics sprint"_s},
            {u"closesAt"_s, qvtest::fakeDateStart().addSecs(closesInHours * 3600).toString(Qt::ISODate)},
            {u"questionCount"_s, 3}, {u"secondsPerQuestion"_s, 20}, {u"inProgress"_s, inProgress}};
    };
    // By closing time the drops are drop-1 (1 h, the one played), drop-under-way (2 h), drop-next
    // (3 h) and drop-later (9 h); the first two are ruled out, which leaves drop-next.
    answer(challenges,
        QJsonArray{
            QJsonObject{{u"id"_s, u"chl-1"_s}, {u"name"_s, u"Physics sprint"_s}, {u"status"_s, u"RUNNING"_s},
                {u"open"_s,
                    QJsonArray{openDrop(u"drop-later"_s, 9, false), openDrop(u"drop-1"_s, 1, false),
                        openDrop(u"drop-under-way"_s, 2, true), openDrop(u"drop-next"_s, 3, false)}}}});
    answer(board, QJsonObject{{u"title"_s, u"Physics sprint"_s}, {u"rows"_s, QJsonArray{}}});
    // Loads the board once before the play, so that the second request after the result proves a
    // reload of something already held.
    data.challengeLeaderboard(u"chl-1"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return asked.value(board) == 1; }));
    answer(flowStart, flowPlay(2));
    answer(flowAnswer, flowVerdict(u"q2"_s, true, flowFinished(240)));
    const auto play = open();
    play->answer(u"b"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return play->stage() == Stage::Reveal; }));
    EXPECT_EQ(asked.value(challenges), 0);
    clock.advance(1300ms);
    EXPECT_EQ(play->stage(), Stage::Done);
    // The lists and the board ask again; the next drop is the one closing
    // first that is neither this one nor under way.
    ASSERT_TRUE(qvtest::eventually([&] { return play->nextDropId() == u"drop-next"_s; }));
    EXPECT_EQ(play->nextLabel(), u"Next: Physics sprint"_s);
    EXPECT_EQ(asked.value(board), 2);
    EXPECT_FALSE(play->ended());
    EXPECT_EQ(play->finalScore(), 240);
    EXPECT_EQ(play->rankLine(), u"Your rank: #4"_s);
    EXPECT_EQ(play->rankMove(), u"↑2"_s);
    EXPECT_TRUE(play->rankUp());
}

TEST_F(ChallengeFlowTest, LeavingTheWindowEndsThePlayAfterItsGrace)
{
    struct Case
    {
        const char *name;
        std::function<void(AppLifecycle &, qvtest::ManualLiveClock &)> away;
        bool ends;
    };
    // Coming back must call off the grace: the first case spends 4 seconds in all, well over the
    // 2.5 that end the play, but just 2 of them away. A hidden window ends the play without the
    // clock moving at all.
    const Case cases[] = {
        {"another window for 2 s, then back",
            [](AppLifecycle &lifecycle, qvtest::ManualLiveClock &clock) {
                lifecycle.setState(AppLifecycle::State::Inactive);
                clock.advance(2000ms);
                lifecycle.setState(AppLifecycle::State::Resumed);
                clock.advance(2000ms);
            },
            false},
        {"another window for 2.5 s",
            [](AppLifecycle &lifecycle, qvtest::ManualLiveClock &clock) {
                lifecycle.setState(AppLifecycle::State::Inactive);
                clock.advance(2500ms);
            },
            true},
        {"minimised",
            [](AppLifecycle &lifecycle, auto &) { lifecycle.setState(AppLifecycle::State::Hidden); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have left the app away, and the new play must begin in the
        // foreground. Its 60 seconds keep the countdown from running out during a case.
        lifecycle.setState(AppLifecycle::State::Resumed);
        answer(flowStart, flowPlay(1, 60));
        const int before = asked.value(flowAbandon);
        const auto play = open();
        c.away(lifecycle, clock);
        if (c.ends) {
            ASSERT_TRUE(qvtest::eventually([&] { return play->stage() == Stage::Done; }));
            EXPECT_TRUE(play->ended());
            EXPECT_EQ(asked.value(flowAbandon), before + 1);
            EXPECT_FALSE(play->playing());
        } else {
            QCoreApplication::processEvents();
            EXPECT_EQ(play->stage(), Stage::Question);
            EXPECT_EQ(asked.value(flowAbandon), before);
            // Ended here, so that the next case counts only its own.
            play->leave();
            ASSERT_TRUE(qvtest::eventually([&] { return play->stage() == Stage::Done; }));
        }
    }
}

TEST_F(ChallengeFlowTest, AReplyAfterLeavingIsDroppedAndTheResultStays)
{
    answer(flowStart, flowPlay(1));
    // The verdict comes only after the student has gone.
    FixtureServer::Answer late = FixtureServer::Answer::data(
        QJsonObject{{flowAnswer, flowVerdict(u"q1"_s, true, flowPlay(2, 20, 999))}});
    late.delay = 300ms;
    answers.insert(flowAnswer, late);
    int replies = 0;
    QObject::connect(&network, &QNetworkAccessManager::finished, [&] { ++replies; });
    const auto play = open();
    play->answer(u"b"_s);
    // The answer has to have reached the backend before the window is hidden, otherwise there
    // would be no late reply to drop.
    ASSERT_TRUE(qvtest::eventually([&] { return asked.value(flowAnswer) == 1; }));
    lifecycle.setState(AppLifecycle::State::Hidden);
    ASSERT_TRUE(qvtest::eventually([&] { return play->stage() == Stage::Done; }));
    ASSERT_TRUE(qvtest::eventually([&] { return replies == 3; })) << "start, abandon and the late verdict";
    // The finished signal may reach this counter before the controller has dealt with the reply,
    // so pending events get a turn first.
    QCoreApplication::processEvents();
    EXPECT_EQ(play->stage(), Stage::Done);
    EXPECT_TRUE(play->ended());
    EXPECT_EQ(play->finalScore(), 120) << "the abandon's play, not the late verdict's";
    // Three seconds are longer than both verdict pauses, 1300 and 1900 ms, so a pause started by
    // the late verdict would show up as a change of stage.
    clock.advance(3000ms);
    EXPECT_EQ(play->stage(), Stage::Done);
}

TEST_F(ChallengeFlowTest, AFailedAbandonEndsThePlayWithItsOwnCounts)
{
    answer(flowStart, flowPlay(1, 20, 120));
    answers.insert(flowAbandon, FixtureServer::Answer::businessError(u"No such play"_s, flowAbandon));
    const auto play = open();
    play->leave();
    ASSERT_TRUE(qvtest::eventually([&] { return play->stage() == Stage::Done; }));
    EXPECT_TRUE(play->ended());
    // With no play from the backend to show, the controller closes its own: score 120 and one
    // right answer stay, while finished is set and index moves up to the total of 3.
    EXPECT_EQ(play->finalScore(), 120);
    EXPECT_EQ(play->resultLine(), u"1 of 3 right"_s);
    ASSERT_TRUE(play->play());
    EXPECT_TRUE(play->play()->finished);
    EXPECT_EQ(play->play()->index, 3);
    // Nothing to end any more.
    play->leave();
    QCoreApplication::processEvents();
    EXPECT_EQ(asked.value(flowAbandon), 1);
}

TEST_F(ChallengeFlowTest, AFailedGameCheckSendsTheSameEventsAgain)
{
    answer(flowStart, flowGamePlay());
    answers.insert(flowFinishGame, FixtureServer::Answer::raw(503, "busy"));
    const auto play = open();
    clock.advance(2600ms);
    ASSERT_EQ(play->stage(), Stage::Game);
    // The field b is optional, so one event goes without it and one with it; both have to be kept
    // for the retry.
    play->sendGame({GameEvent{.t = 310, .a = 2, .b = std::nullopt}, GameEvent{.t = 900, .a = 5, .b = 1}});
    ASSERT_TRUE(qvtest::eventually([&] { return play->stage() == Stage::Failed; }));
    EXPECT_TRUE(play->error().failed());

    QJsonObject finished = flowFinished(40);
    QJsonObject summary = finished.value(u"summary"_s).toObject();
    // The points are the game score times its weight, 20 × 2 = 40, and match the score passed to
    // flowFinished.
    summary.insert(u"gameScore"_s, 20);
    summary.insert(u"gameWeight"_s, 2);
    finished.insert(u"summary"_s, summary);
    answer(flowFinishGame,
        QJsonObject{{u"result"_s,
                        QJsonObject{{u"playId"_s, u"play-1"_s}, {u"game"_s, u"QUICK_MATH"_s},
                            {u"score"_s, 20}, {u"valid"_s, true}}},
            {u"play"_s, finished}});
    // After a failed game check retry sends the kept events; after a failed start, as in the next
    // test, it asks for the start again. What failed decides.
    play->retry();
    ASSERT_TRUE(qvtest::eventually([&] { return play->stage() == Stage::Done; }));
    const QList<QJsonObject> sends = variablesOf(flowFinishGame);
    ASSERT_EQ(sends.size(), 2);
    EXPECT_EQ(sends.at(0).value(u"events"_s), sends.at(1).value(u"events"_s));
    EXPECT_EQ(sends.at(1).value(u"events"_s).toArray().size(), 2);
    EXPECT_EQ(asked.value(flowStart), 1) << "the retry did not start the play again";
    EXPECT_TRUE(play->resultIsGame());
    EXPECT_EQ(play->resultLine(), u"Game score 20 × 2 = 40 points"_s);
}

TEST_F(ChallengeFlowTest, AFailedStartRetriesTheStartAndARemovedPlayIsEndedQuietly)
{
    answers.insert(flowStart, FixtureServer::Answer::raw(503, "busy"));
    auto play = open();
    ASSERT_EQ(play->stage(), Stage::Failed);
    EXPECT_FALSE(play->playing());
    answer(flowStart, flowPlay(1));
    play->retry();
    ASSERT_TRUE(qvtest::eventually([&] { return play->stage() == Stage::Question; }));
    EXPECT_TRUE(awake.held());

    // Destroying the controller gives up the hold on the screen at once and still sends the
    // abandon, which is counted after the object is gone; the fixture's api outlives it.
    play.reset();
    EXPECT_FALSE(awake.held());
    ASSERT_TRUE(qvtest::eventually([&] { return asked.value(flowAbandon) == 1; }));
}
