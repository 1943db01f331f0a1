/*
 * Walks one signed-in student through challenges, game rounds, brain breaks and rewards on the
 * sample backend. Game rounds arrive as JSON text; layoutOf parses it, and the test works out the
 * winning moves from it and sends them back as timed events to be judged. It is one long test
 * whose steps build on each other: scores, used-up plays and the moved clock carry over, so the
 * order of the calls matters.
 */
#include "study_api_fixture.h"

#include "api/model_reading.h"

#include <QJsonDocument>

#include <algorithm>

using namespace sampletest;

namespace {

using ChallengesTest = StudyApiFixture;

// The round's layout is a string holding JSON, not a nested object. Text that does not parse gives
// an empty object, which the callers would see as a game without cards or problems.
QJsonObject layoutOf(const GameRound &round)
{
    return QJsonDocument::fromJson(round.round.toUtf8()).object();
}

// Flips the two cards of every pair in turn: a perfect memory game.
QList<GameEvent> perfectMemory(const QJsonObject &layout)
{
    // Searches the cards once per pair number, so both cards of a pair come one after the other,
    // with events 500 ms apart. Cards with pairs 0, 1, 1, 0 are flipped in the order 0, 3, 1, 2 at
    // 500, 1000, 1500 and 2000. Pair numbers must run from 0 without gaps, or cards are left out.
    const QJsonArray cards = layout.value(QStringLiteral("cards")).toArray();
    QList<GameEvent> events;
    for (qint64 pair = 0; pair < cards.size() / 2; ++pair) {
        for (qint64 card = 0; card < cards.size(); ++card) {
            if (cards.at(card).toObject().value(QStringLiteral("pair")).toInteger() == pair)
                events.append(GameEvent{qint64(events.size()) * 500 + 500, card, std::nullopt});
        }
    }
    return events;
}

TEST_F(ChallengesTest, AnswersEveryChallengeGameAndRewardOperationWithReadableRecords)
{
    const auto api = signedIn();

    const QList<MyChallenge> challenges = run(api->myChallenges());
    ASSERT_EQ(challenges.size(), 3);
    const MyChallenge &sprint = challenges[0];
    EXPECT_TRUE(sprint.running());
    EXPECT_EQ(sprint.open.size(), 3);
    EXPECT_TRUE(sprint.myRank.has_value());
    EXPECT_EQ(challenges[1].status, QStringLiteral("ENDED"));
    EXPECT_TRUE(std::any_of(challenges[1].winners.cbegin(), challenges[1].winners.cend(),
        [](const ChallengeWinner &winner) { return winner.isMe; }));
    EXPECT_EQ(challenges[2].status, QStringLiteral("SCHEDULED"));
    EXPECT_EQ(challenges[2].daysLeft, 3);
    ASSERT_TRUE(challenges[2].nextGame.has_value());

    // The student ranks below the ten rows sent: the board names her apart.
    const Leaderboard board = run(api->myChallengeLeaderboard(sprint.id));
    EXPECT_EQ(board.rows.size(), 10);
    ASSERT_TRUE(board.me.has_value());
    // The rank in the challenge list and the one on the board must agree.
    EXPECT_EQ(board.me->rank, *sprint.myRank);
    EXPECT_GT(board.me->rank, 10);

    // A round of questions on the run's clock: right, too late, then left.
    const ChallengePlay play = run(api->startChallenge(QStringLiteral("drop-sprint-3")));
    ASSERT_TRUE(play.question.has_value());
    const ChallengeAnswer right
        = run(api->answerChallenge(play.playId, play.question->id, QStringLiteral("b")));
    EXPECT_TRUE(right.correct);
    EXPECT_GT(right.points, 100);
    // Moves the backend's clock past the time allowed for the second question, so its answer comes
    // too late whether or not it is right.
    now = now.addSecs(25);
    const ChallengeAnswer late
        = run(api->answerChallenge(play.playId, right.play.question->id, QStringLiteral("c")));
    EXPECT_TRUE(late.timedOut);
    const ChallengePlay left = run(api->abandonChallenge(play.playId));
    ASSERT_TRUE(left.summary.has_value());
    EXPECT_TRUE(left.summary->endedEarly);
    // The score is that of the first answer alone: the late one added nothing.
    EXPECT_EQ(left.summary->score, right.points);
    // A run that was left early is used up, so the same drop cannot be started again.
    EXPECT_FALSE(refusal(api->startChallenge(QStringLiteral("drop-sprint-3"))).isEmpty());

    // A game round, played perfectly, counts twice its score.
    const ChallengePlay game = run(api->startChallenge(QStringLiteral("drop-sprint-game")));
    ASSERT_TRUE(game.game.has_value());
    const QJsonArray problems = layoutOf(*game.game).value(QStringLiteral("problems")).toArray();
    QList<GameEvent> answers;
    // Takes the answers from the layout itself and sends them at 1000, 2500, 4000 ms and so on,
    // leaving 1.5 seconds for each problem.
    for (qint64 i = 0; i < problems.size(); ++i)
        answers.append(GameEvent{
            1000 + i * 1500, i, problems.at(i).toObject().value(QStringLiteral("answer")).toInteger()});
    const auto [result, finished] = run(api->finishChallengeGame(game.playId, answers));
    EXPECT_TRUE(result.valid);
    // Ten points for each problem solved. With 12 problems the game would score 120, and the
    // challenge, which doubles it, 240.
    EXPECT_EQ(result.score, problems.size() * 10);
    EXPECT_EQ(finished.summary->gameScore, result.score);
    EXPECT_EQ(finished.score, 2 * result.score);

    // Brain breaks: a daily limit, rounds judged here, a new best.
    const std::optional<BrainBreak> today = run(api->myBrainBreak());
    ASSERT_TRUE(today.has_value());
    EXPECT_EQ(today->playsLeft, 3);
    EXPECT_EQ(today->games.size(), 7);
    EXPECT_EQ(today->sets.size(), 5);
    EXPECT_FALSE(today->blockedReason.has_value());
    // The picture sets' faces name pictures the backend serves.
    const GameRound pictures
        = run(api->startBrainBreak(GameKind::OddOneOut, GameLevel::Easy, QStringLiteral("set-odd-elements")));
    EXPECT_TRUE(pictures.round.contains(QStringLiteral("\"/media/games/iron.png\"")))
        << pictures.round.toStdString();
    const GameRound memory = run(
        api->startBrainBreak(GameKind::MemoryMatch, GameLevel::Easy, QStringLiteral("set-physics-formulas")));
    // The first finished memory game is bound to be a new best, so best and score must be equal.
    const GameResult best = run(api->finishBrainBreak(memory.playId, perfectMemory(layoutOf(memory))));
    EXPECT_TRUE(best.valid && best.newBest);
    EXPECT_EQ(best.best, best.score);
    const GameRound late2 = run(api->startBrainBreak(GameKind::Schulte, GameLevel::Hard, std::nullopt));
    // Event times are in milliseconds, so this one lies 30 seconds after the end of the round: a
    // 60-second round would get an event at 90000. The test's clock has not moved, so the event's
    // own time is what makes the round invalid.
    EXPECT_FALSE(
        run(api->finishBrainBreak(late2.playId, {GameEvent{(late2.seconds + 30) * 1000, 0, {}}})).valid);
    // A play counts once judged, and only a scored one.
    run(api->startBrainBreak(GameKind::QuickMath, GameLevel::Easy, std::nullopt));
    run(api->startBrainBreak(GameKind::Breathing, GameLevel::Easy, std::nullopt));
    // Of the three plays, the memory game and the Schulte round are used, the latter although it
    // was judged invalid. The picture round and the quick maths were started but never finished,
    // and breathing is not scored.
    EXPECT_EQ(run(api->myBrainBreak())->playsLeft, 1);
    const GameRound last = run(api->startBrainBreak(GameKind::OddOneOut, GameLevel::Easy, std::nullopt));
    // Finishing without a single event still uses up the last play.
    run(api->finishBrainBreak(last.playId, {}));
    const std::optional<BrainBreak> spent = run(api->myBrainBreak());
    EXPECT_EQ(spent->playsLeft, 0);
    EXPECT_FALSE(spent->blockedReason.has_value()) << "the relax games stay open";
    // With no plays left a scored game is refused, while the bubble game below still starts.
    EXPECT_FALSE(refusal(api->startBrainBreak(GameKind::QuickMath, GameLevel::Easy, std::nullopt)).isEmpty());
    EXPECT_TRUE(
        run(api->startBrainBreak(GameKind::BubblePop, GameLevel::Easy, std::nullopt)).playId.size() > 0);

    // One from this week, one the server gives no date.
    const QList<MyReward> rewards = run(api->myRewards());
    EXPECT_EQ(rewards.size(), 6);
    // Tests for a given date before counting days, so the undated reward cannot slip into this
    // week's count.
    EXPECT_EQ(std::count_if(rewards.cbegin(), rewards.cend(),
                  [&](const MyReward &reward) {
                      return isGivenMoment(reward.announcedAt) && reward.announcedAt.daysTo(now) < 7;
                  }),
        1);
    EXPECT_EQ(std::count_if(rewards.cbegin(), rewards.cend(),
                  [](const MyReward &reward) { return !isGivenMoment(reward.announcedAt); }),
        1);
    expectFullDocuments(*api);
}

} // namespace
