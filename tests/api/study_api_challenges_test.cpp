/*
 * Checks the challenge, reward, brain-break and leaderboard calls of the study API by comparing
 * the exact GraphQL text and variables that reach a fixture server, and the values read from its
 * answers. When a backend refuses the game or next-step fields, the api object repeats the request
 * without them and remembers this in gamesOn and nextStepOn, so later calls start smaller. The two
 * document builders take switches for those field groups and give the expected text for either
 * state. Requests are numbered from 0 since the last clear, so the queued answers, the calls and
 * the checked indices must stay in step.
 */
#include "study_api_fixture.h"

using namespace qv;

namespace {

// The prize selection shared by the challenge and reward documents. Documents are compared as
// whole strings, so the order of the fields and the single spaces count.
const QString kPrize = QStringLiteral("fromRank toRank kind amount percent text expiryDays");
const QString kSlot = QStringLiteral("{ game level seconds setId setName scored }");

// Builds the expected challenge list query for one combination of the two field groups. With
// (false, true), for example, the text has gameWeight and game under open, but no nextKind,
// nextTopic or nextGame.
QString challengesDocument(bool nextStep, bool games)
{
    QString document = QStringLiteral(
        "{ Quorvel_tutorMyChallenges { id name description coverUrl startDate endDate status daysLeft"
        " courseTitles myPoints myRank players nextAt secondsPerQuestion ");
    // nextGame belongs to both groups: it is asked for when nextStep and games are both on, so
    // dropping either group removes it.
    if (nextStep)
        document += QStringLiteral("nextKind nextTopic ")
            + (games ? QStringLiteral("nextGame ") + kSlot + u' ' : QString());
    document += QStringLiteral("prizes { ") + kPrize
        + QStringLiteral(" } open { dropId challengeId challengeName kind opensAt closesAt questionCount"
                         " secondsPerQuestion played inProgress myScore");
    if (games)
        document += QStringLiteral(" gameWeight game ") + kSlot;
    return document + QStringLiteral(" } winners { position name photoUrl isMe prize { ") + kPrize
        + QStringLiteral(" } } } }");
}

// The play selection that start, answer, abandon and finish share. The games switch changes two
// places at once: the game block inside the play and the three game fields at the end of its
// summary.
QString playSelection(bool games)
{
    return QStringLiteral(
               "playId dropId challengeId challengeName total index score correctCount streak finished"
               " secondsLeft question { id index type text options { id text } mediaKind mediaUrl"
               " seconds }")
        + (games ? QStringLiteral(" game { playId game level seconds seed scored round }") : QString())
        + QStringLiteral(" summary { score correctCount total bestStreak points rank previousRank endedEarly")
        + (games ? QStringLiteral(" gameScore gameWeight gameRejected") : QString()) + QStringLiteral(" }");
}

// Words a refusal the way a GraphQL server reports an unknown field. Tests pass it as a plain
// graphqlError, which is what makes the api try a smaller document.
QString missing(const char *field)
{
    return QStringLiteral("The field `%1` does not exist on the type `Challenge`.").arg(QLatin1String(field));
}

// The smallest play these tests answer with. The two ids are enough for a play to be read, so the
// other selected fields may be absent from an answer.
const QJsonObject kPlay{
    {QStringLiteral("playId"), QStringLiteral("p1")}, {QStringLiteral("dropId"), QStringLiteral("d1")}};

class ChallengeOperations : public StudyApiTest
{ };

// A backend that knows neither the next-step nor the game fields, telling of
// the one it checks first: the first call sends three documents, later calls
// only the smallest.
TEST_F(ChallengeOperations, OlderBackendCostsUpToThreeChallengeDocuments)
{
    // Both orders end at the smallest document, but the middle one depends on which field the
    // backend complains of first.
    const struct
    {
        // True when gameWeight is refused even while nextKind is also present; false when nextKind
        // is reported first.
        bool gamesFirst;
        // The document expected as the second request, after one group has been dropped.
        QString second;
    } cases[] = {
        {false, challengesDocument(false, true)},
        {true, challengesDocument(true, false)},
    };
    for (const auto &c : cases) {
        // Clearing restarts the numbering, so that index 0 is this case's first request.
        server.clearRequests();
        // The switches live in the api object and stay off once a field was refused. Without a new
        // object the second case would start with the smallest document and send one request, not
        // three.
        api = freshApi();
        // The flag is copied into the handler, which the server keeps beyond this statement.
        server.setHandler([gamesFirst = c.gamesFirst](const FixtureServer::Request &request) {
            const QString document = request.json().value(QStringLiteral("query")).toString();
            const bool games = document.contains(QStringLiteral("gameWeight"));
            const bool nextStep = document.contains(QStringLiteral("nextKind"));
            // With gamesFirst false, the full document fails on nextKind, then the one with games
            // alone fails on gameWeight, and the third passes. With gamesFirst true, the full
            // document fails on gameWeight and the second on nextKind.
            if (games && (gamesFirst || !nextStep))
                return Answer::graphqlError(missing("gameWeight"));
            if (nextStep)
                return Answer::graphqlError(missing("nextKind"));
            return rootAnswer(QStringLiteral("Quorvel_tutorMyChallenges"),
                QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("ch1")}}});
        });

        const QList<MyChallenge> challenges = qvtest::awaitTask(api->myChallenges());
        ASSERT_EQ(challenges.size(), 1);
        // The answer holds nothing but an id, so a challenge without a status or dates counts as
        // running.
        EXPECT_TRUE(challenges[0].running());
        ASSERT_EQ(server.requests().size(), 3);
        EXPECT_EQ(sentDocument(0), challengesDocument(true, true));
        EXPECT_EQ(sentDocument(1), c.second);
        EXPECT_EQ(sentDocument(2), challengesDocument(false, false));
        EXPECT_FALSE(api->gamesOn());
        EXPECT_FALSE(api->nextStepOn());

        // Both groups are known to be missing by now, so this call costs one request and brings
        // the total to 4.
        qvtest::awaitTask(api->myChallenges());
        ASSERT_EQ(server.requests().size(), 4);
        EXPECT_EQ(sentDocument(3), challengesDocument(false, false));
    }
}

// A refusal of nextKind turns off the next-step group alone. The null answer to the second request
// also shows that a null challenge list is read as an empty one.
TEST_F(ChallengeOperations, NextStepErrorKeepsTheGameFields)
{
    server.enqueue(Answer::graphqlError(missing("nextKind")));
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorMyChallenges"), QJsonValue::Null));
    EXPECT_TRUE(qvtest::awaitTask(api->myChallenges()).isEmpty());
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(sentDocument(1), challengesDocument(false, true));
    EXPECT_TRUE(api->gamesOn());
    EXPECT_FALSE(api->nextStepOn());
}

TEST_F(ChallengeOperations, ListsFallBackToEmptyOnABackendWithoutThem)
{
    // A backend without challenges, rewards or brain breaks at all. The
    // challenge list first leaves out its game fields, as for any field the
    // backend refuses, and then gives the empty list.
    const Answer noChallenges = Answer::graphqlError(
        QStringLiteral("The field `Quorvel_tutorMyChallenges` does not exist on the type `Query`."));
    // Two answers are needed: the first refuses the full document, the second the one without game
    // fields. The error names the root field, so dropping the games can't help, and the second
    // refusal ends in the empty list.
    server.enqueue(noChallenges);
    server.enqueue(noChallenges);
    EXPECT_TRUE(qvtest::awaitTask(api->myChallenges()).isEmpty());
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(sentDocument(1), challengesDocument(true, false));
    server.enqueue(Answer::graphqlError(
        QStringLiteral("The field `Quorvel_tutorMyRewards` does not exist on the type `Query`.")));
    EXPECT_TRUE(qvtest::awaitTask(api->myRewards()).isEmpty());
    server.enqueue(Answer::graphqlError(
        QStringLiteral("The field `Quorvel_tutorMyBrainBreak` does not exist on the type `Query`.")));
    // A brain break is a single optional value, so its fall-back is an empty optional where the
    // lists give an empty list.
    EXPECT_FALSE(qvtest::awaitTask(api->myBrainBreak()));
    EXPECT_EQ(server.requests().size(), 4);
    // The failed first try has switched the games off for good, while the next-step group was
    // never dropped.
    EXPECT_FALSE(api->gamesOn());
    EXPECT_TRUE(api->nextStepOn());

    // An ended session and a business error reach the caller unsent again.
    server.enqueue(expiredAnswer(QStringLiteral("The field `Quorvel_tutorMyRewards` does not exist")));
    failureOf<SessionExpiredException>(api->myRewards());
    // The text names nextKind, which would cost the next-step group if it counted as a refusal.
    // The ended session takes precedence, as the flag check below confirms.
    server.enqueue(expiredAnswer(missing("nextKind")));
    failureOf<SessionExpiredException>(api->myChallenges());
    // The words "does not exist" aren't enough for a fall-back: an error raised by the operation
    // itself is thrown to the caller.
    server.enqueue(Answer::businessError(
        QStringLiteral("Challenge does not exist"), QStringLiteral("Quorvel_tutorMyChallenges")));
    failureOf<GraphqlException>(api->myChallenges());
    EXPECT_EQ(server.requests().size(), 7);
    EXPECT_TRUE(api->nextStepOn());

    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorMyRewards"),
        QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("r1")},
            {QStringLiteral("prize"),
                QJsonObject{
                    {QStringLiteral("kind"), QStringLiteral("money")}, {QStringLiteral("amount"), 500}}}}}));
    const QList<MyReward> rewards = qvtest::awaitTask(api->myRewards());
    ASSERT_EQ(rewards.size(), 1);
    // A money prize of 500 is shown with the rupee sign in front and no decimals.
    EXPECT_EQ(rewards[0].prize.value(), QStringLiteral("₹500"));
    // Seven requests came before, so the reward query is at index 7.
    EXPECT_EQ(sentDocument(7),
        QStringLiteral("{ Quorvel_tutorMyRewards { id challengeId challengeName position announcedAt status"
                       " statusNote callAt couponCode couponEndsAt certificateUrl prize { ")
            + kPrize + QStringLiteral(" } } }"));
}

TEST_F(ChallengeOperations, GameFieldMissOnStartShrinksEveryPlayDocument)
{
    const QString start
        = QStringLiteral("mutation ($dropId: String!) { Quorvel_tutorStartChallenge(dropId: $dropId) { ");
    // The first refusal switches the games off and causes the repeat. The second finds no game
    // fields left to drop, so it is thrown even though it too names a game field.
    server.enqueue(
        Answer::graphqlError(QStringLiteral("The field `game` does not exist on the type `ChallengePlay`.")));
    server.enqueue(Answer::graphqlError(
        QStringLiteral("The field `gameRejected` does not exist on the type `ChallengeSummary`.")));
    failureOf<GraphqlException>(api->startChallenge(QStringLiteral("d1")));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(sentDocument(0), start + playSelection(true) + QStringLiteral(" } }"));
    EXPECT_EQ(sentDocument(1), start + playSelection(false) + QStringLiteral(" } }"));
    // The repeat changes the document but must carry the same variables, or it would start another
    // drop.
    EXPECT_EQ(sentVariables(1), (QJsonObject{{QStringLiteral("dropId"), QStringLiteral("d1")}}));
    EXPECT_FALSE(api->gamesOn());
    // A miss on a play field leaves the next-step group of the challenge list untouched.
    EXPECT_TRUE(api->nextStepOn());

    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorAnswerChallenge"),
        QJsonObject{{QStringLiteral("questionId"), QStringLiteral("q1")}, {QStringLiteral("play"), kPlay}}));
    const ChallengeAnswer answer
        = qvtest::awaitTask(api->answerChallenge(QStringLiteral("p1"), QStringLiteral("q1"), std::nullopt));
    // The answer has no multiplier, and the read gives 1, not 0.
    EXPECT_EQ(answer.multiplier, 1);
    EXPECT_EQ(sentDocument(2),
        QStringLiteral(
            "mutation ($playId: String!, $questionId: String!, $optionId: String) {"
            " Quorvel_tutorAnswerChallenge(playId: $playId, questionId: $questionId, optionId: $optionId) {"
            " questionId correct timedOut correctOptionId points speedBonus multiplier streak explanation"
            " play { ")
            + playSelection(false) + QStringLiteral(" } } }"));
    // An answer without a chosen option still sends the optionId key, with null as its value.
    EXPECT_EQ(sentVariables(2),
        (QJsonObject{{QStringLiteral("playId"), QStringLiteral("p1")},
            {QStringLiteral("questionId"), QStringLiteral("q1")},
            {QStringLiteral("optionId"), QJsonValue::Null}}));

    // Abandoning uses the smaller selection at once, because the switch set by the failed start is
    // shared by the play operations.
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorAbandonChallenge"), kPlay));
    qvtest::awaitTask(api->abandonChallenge(QStringLiteral("p1")));
    EXPECT_EQ(sentDocument(3),
        QStringLiteral("mutation ($playId: String!) { Quorvel_tutorAbandonChallenge(playId: $playId) { ")
            + playSelection(false) + QStringLiteral(" } }"));

    // Finishing a game always asks for the game fields.
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorFinishChallengeGame"),
        QJsonObject{{QStringLiteral("result"),
                        QJsonObject{{QStringLiteral("score"), 40}, {QStringLiteral("valid"), true}}},
            {QStringLiteral("play"), kPlay}}));
    const QList<GameEvent> events{{120, 3, std::nullopt}, {480, 1, 2}};
    const auto [result, play] = qvtest::awaitTask(api->finishChallengeGame(QStringLiteral("p1"), events));
    EXPECT_EQ(result.score, 40);
    EXPECT_EQ(play.dropId, QStringLiteral("d1"));
    // The selection is playSelection(true) although gamesOn is false since the start of this test.
    EXPECT_EQ(sentDocument(4),
        QStringLiteral(
            "mutation ($playId: String!, $events: [GameEventInput!]!) {"
            " Quorvel_tutorFinishChallengeGame(playId: $playId, events: $events) { result { playId game"
            " score valid reason completed correct mistakes moves seconds best newBest points } play { ")
            + playSelection(true) + QStringLiteral(" } } }"));
    // The values in each pair of braces travel in order under the keys t, a and b. The missing
    // third value of the first event becomes null: {120, 3, nullopt} gives t 120, a 3, b null.
    EXPECT_EQ(sentVariables(4).value(QStringLiteral("events")),
        (QJsonArray{QJsonObject{{QStringLiteral("t"), 120}, {QStringLiteral("a"), 3},
                        {QStringLiteral("b"), QJsonValue::Null}},
            QJsonObject{{QStringLiteral("t"), 480}, {QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}}}));

    // The play alone isn't enough here: without a result object the read fails instead of giving
    // an empty result.
    server.enqueue(rootAnswer(
        QStringLiteral("Quorvel_tutorFinishChallengeGame"), QJsonObject{{QStringLiteral("play"), kPlay}}));
    EXPECT_THROW(qvtest::awaitTask(api->finishChallengeGame(QStringLiteral("p1"), {})), ModelReadException);
}

TEST_F(ChallengeOperations, BusinessErrorsOfPlaysAreSentOnce)
{
    // The first two texts resemble the refusal of a field and the third doesn't. As business
    // errors they are treated alike: one request, and the games stay on.
    for (const char *message : {"This round does not exist", "Drop does not exist", "Drop is closed"}) {
        server.clearRequests();
        server.enqueue(
            Answer::businessError(QString::fromUtf8(message), QStringLiteral("Quorvel_tutorStartChallenge")));
        failureOf<GraphqlException>(api->startChallenge(QStringLiteral("d1")));
        EXPECT_EQ(server.requests().size(), 1) << message;
        EXPECT_TRUE(api->gamesOn()) << message;
    }
    // An ended session that names a game field must not switch the games off either.
    server.clearRequests();
    server.enqueue(expiredAnswer(QStringLiteral("The field `game` does not exist")));
    failureOf<SessionExpiredException>(api->abandonChallenge(QStringLiteral("p1")));
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(api->gamesOn());
}

TEST_F(ChallengeOperations, BrainBreakAndLeaderboardDocuments)
{
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorStartBrainBreak"),
        QJsonObject{{QStringLiteral("playId"), QStringLiteral("b1")},
            {QStringLiteral("game"), QStringLiteral("QUICK_MATH")}}));
    // The game and level go out as upper-case enum names, and the missing set goes out as null.
    const GameRound round
        = qvtest::awaitTask(api->startBrainBreak(GameKind::QuickMath, GameLevel::Hard, std::nullopt));
    EXPECT_EQ(round.game, GameKind::QuickMath);
    EXPECT_EQ(sentDocument(0),
        QStringLiteral("mutation ($game: GameKind!, $level: GameLevel!, $setId: String) {"
                       " Quorvel_tutorStartBrainBreak(game: $game, level: $level, setId: $setId) {"
                       " playId game level seconds seed scored round } }"));
    EXPECT_EQ(sentVariables(0),
        (QJsonObject{{QStringLiteral("game"), QStringLiteral("QUICK_MATH")},
            {QStringLiteral("level"), QStringLiteral("HARD")}, {QStringLiteral("setId"), QJsonValue::Null}}));

    server.enqueue(rootAnswer(
        QStringLiteral("Quorvel_tutorFinishBrainBreak"), QJsonObject{{QStringLiteral("newBest"), true}}));
    // The answer holds newBest alone, so the other result fields may be absent.
    EXPECT_TRUE(
        qvtest::awaitTask(api->finishBrainBreak(QStringLiteral("b1"), {{50, 7, std::nullopt}})).newBest);
    EXPECT_EQ(sentDocument(1),
        QStringLiteral("mutation ($playId: String!, $events: [GameEventInput!]!) {"
                       " Quorvel_tutorFinishBrainBreak(playId: $playId, events: $events) {"
                       " playId game score valid reason completed correct mistakes moves seconds best "
                       "newBest points } }"));

    // The game name is in lower case here, while the round above answered QUICK_MATH. Both are
    // recognised, so reading doesn't depend on the case.
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorMyBrainBreak"),
        QJsonObject{{QStringLiteral("on"), true},
            {QStringLiteral("games"),
                QJsonArray{QJsonObject{{QStringLiteral("game"), QStringLiteral("bubble_pop")}}}}}));
    const std::optional<BrainBreak> brainBreak = qvtest::awaitTask(api->myBrainBreak());
    ASSERT_TRUE(brainBreak);
    EXPECT_TRUE(brainBreak->gameOf(GameKind::BubblePop));
    EXPECT_EQ(sentDocument(2),
        QStringLiteral("{ Quorvel_tutorMyBrainBreak { on dailyLimit playsLeft blockedReason blockedUntil"
                       " blackouts { start end why } games { game scored defaultSeconds best playedToday }"
                       " sets { id name kind game count } } }"));

    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorMyChallengeLeaderboard"),
        QJsonObject{
            {QStringLiteral("title"), QStringLiteral("Week 1")}, {QStringLiteral("rows"), QJsonArray{}}}));
    EXPECT_EQ(qvtest::awaitTask(api->myChallengeLeaderboard(QStringLiteral("ch1"))).title,
        QStringLiteral("Week 1"));
    EXPECT_EQ(sentDocument(3),
        QStringLiteral(
            "query ($challengeId: String!) { Quorvel_tutorMyChallengeLeaderboard(challengeId: $challengeId) {"
            " title from to players rows { rank name photoUrl points plays isMe }"
            " me { rank name photoUrl points plays isMe } } }"));
    EXPECT_EQ(sentVariables(3), (QJsonObject{{QStringLiteral("challengeId"), QStringLiteral("ch1")}}));

    // No fall-back for the leaderboard: a null answer fails.
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorMyChallengeLeaderboard"), QJsonValue::Null));
    EXPECT_THROW(qvtest::awaitTask(api->myChallengeLeaderboard(QStringLiteral("ch1"))), ModelReadException);
}

} // namespace
