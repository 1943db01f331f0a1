/*
 * Checks how challenges, prizes, rewards, leaderboards, brain breaks and game rounds are read from
 * JSON, and the texts and lookups built on them. Each test feeds literal JSON to a fromJson()
 * reader, compares the fields, then expects ModelReadException for input that must be refused.
 * Much of it fixes defaults that differ between readers, above all which game an unknown name
 * turns into. The last test covers the name parsing for game kinds and levels, and the JSON
 * written for game events.
 */
#include "api/challenge_models.h"
#include "api/model_reading.h"
#include "json_literal.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace qv;

namespace {

TEST(ChallengeModels, PrizeTexts)
{
    struct Case
    {
        const char *json;
        std::optional<QString> value;
        QString ranks;
        QString icon;
        bool badge;
    };
    // A percentage wins over an amount, so 15 with 500 shows "15%". Amounts are rounded to whole
    // rupees and grouped by threes: 1234567.4 gives ₹1,234,567, and 999.5 carries over to ₹1,000.
    // Equal ranks collapse into one number, and absent ranks show as "#0". A coupon or money prize
    // with neither figure would have nothing to show, hence the optional value.
    const Case cases[] = {
        {R"({"kind": "coupon", "percent": 15, "amount": 500, "fromRank": 1, "toRank": 1})",
            QStringLiteral("15%"), QStringLiteral("#1"), QStringLiteral("🎟️"), false},
        {R"({"kind": "COUPON", "amount": 500, "fromRank": 4, "toRank": 10})", QStringLiteral("₹500"),
            QStringLiteral("#4–10"), QStringLiteral("🎟️"), false},
        {R"({"kind": "MONEY", "amount": 1234567.4})", QStringLiteral("₹1,234,567"), QStringLiteral("#0"),
            QStringLiteral("💰"), false},
        {R"({"kind": "MONEY", "amount": 999.5})", QStringLiteral("₹1,000"), QStringLiteral("#0"),
            QStringLiteral("💰"), false},
        {R"({"kind": "MONEY"})", std::nullopt, QStringLiteral("#0"), QStringLiteral("💰"), false},
        {R"({"kind": "CALL", "text": "Call with the topper"})", QStringLiteral("Call with the topper"),
            QStringLiteral("#0"), QStringLiteral("📞"), false},
        {R"({"kind": "TROPHY"})", std::nullopt, QStringLiteral("#0"), QStringLiteral("🏆"), true},
        {R"({"kind": "badge", "fromRank": 2, "toRank": 3})", std::nullopt, QStringLiteral("#2–3"),
            QStringLiteral("🎖️"), true},
        {R"({"kind": "CERTIFICATE"})", std::nullopt, QStringLiteral("#0"), QStringLiteral("📜"), false},
        {R"({})", std::nullopt, QStringLiteral("#0"), QStringLiteral("🎁"), false},
    };
    for (const Case &c : cases) {
        const Prize prize = Prize::fromJson(qvtest::jsonObject(c.json));
        EXPECT_EQ(prize.value(), c.value) << c.json;
        EXPECT_EQ(prize.ranks(), c.ranks) << c.json;
        EXPECT_EQ(prize.icon(), c.icon) << c.json;
        EXPECT_EQ(prize.isBadge(), c.badge) << c.json;
    }
    // An absent kind becomes CUSTOM, the case whose gift icon the last row above expects.
    EXPECT_EQ(Prize::fromJson(qvtest::jsonObject("{}")).kind, QStringLiteral("CUSTOM"));
    EXPECT_THROW(Prize::fromJson(qvtest::jsonObject(R"({"amount": "500"})")), ModelReadException);
}

TEST(ChallengeModels, ChallengeReading)
{
    // The input mixes lower-case names, a padded topic and an unknown game, so one reading covers
    // the clean-up of all three.
    const MyChallenge challenge = MyChallenge::fromJson(qvtest::jsonObject(R"({
        "id": "ch", "name": "Sprint", "status": "ended", "nextKind": "game", "nextTopic": "  Optics  ",
        "nextGame": {"game": "quick_math", "seconds": 60, "level": "HARD"},
        "prizes": [{"kind": "MONEY", "amount": 100}],
        "open": [{"dropId": "d1", "game": {"game": "unknown"}, "gameWeight": 0.5}, {"dropId": "d2"}],
        "winners": [{"position": 1, "name": "A", "prize": {"kind": "BADGE"}, "isMe": true}],
        "courseTitles": ["JEE"], "myRank": 3})"));
    EXPECT_EQ(challenge.status, QStringLiteral("ENDED"));
    EXPECT_FALSE(challenge.running());
    EXPECT_EQ(challenge.nextKind, QStringLiteral("GAME"));
    EXPECT_EQ(challenge.nextTopic, QStringLiteral("Optics"));
    ASSERT_TRUE(challenge.nextGame);
    EXPECT_EQ(challenge.nextGame->game, GameKind::QuickMath);
    // The sizes and optionals are asserted before use; a plain EXPECT would carry on into an
    // invalid access.
    ASSERT_EQ(challenge.open.size(), 2);
    ASSERT_TRUE(challenge.open[0].game);
    // An unknown game name in an open drop falls back to MemoryMatch, while a drop without a game
    // stays without one. Callers can therefore tell "none" from "unknown" only by the missing
    // value.
    EXPECT_EQ(challenge.open[0].game->game, GameKind::MemoryMatch);
    EXPECT_FALSE(challenge.open[1].game);
    EXPECT_TRUE(challenge.winners[0].isMe);
    EXPECT_EQ(challenge.myRank, 3);

    const MyChallenge bare = MyChallenge::fromJson(qvtest::jsonObject(R"({"id": "c", "nextTopic": "   "})"));
    // A challenge without a status counts as running. A topic of blanks alone is read as absent,
    // not as an empty string.
    EXPECT_TRUE(bare.running());
    EXPECT_FALSE(bare.nextTopic);
    EXPECT_FALSE(bare.nextKind);
    EXPECT_TRUE(bare.prizes.isEmpty());

    // One bad element fails the whole challenge: the 3 is refused even though a valid prize comes
    // before it. A drop without its id is refused as well.
    for (const char *bad : {R"({"id": "c", "prizes": [{"kind": "MONEY"}, 3]})", R"({"name": "no id"})",
             R"({"id": "c", "courseTitles": [1]})", R"({"id": "c", "winners": [{"position": 1}]})",
             R"({"id": "c", "open": [{"challengeName": "no drop id"}]})"})
        EXPECT_THROW(MyChallenge::fromJson(qvtest::jsonObject(bad)), ModelReadException) << bad;
}

TEST(ChallengeModels, PlayAnswerAndLeaderboard)
{
    // The answer carries the complete next state of the play, so this one input also exercises the
    // nested question, game and summary readers.
    const ChallengeAnswer answer
        = ChallengeAnswer::fromJson(qvtest::jsonObject(R"({"questionId": "q", "correct": true,
        "play": {"playId": "p", "dropId": "d", "secondsLeft": 12.5,
            "question": {"id": "q2", "mediaKind": "VIDEO", "options": [{"id": "o1", "text": "A"}]},
            "game": {"playId": "p", "game": "SCHULTE", "seconds": 45.9},
            "summary": {"score": 10, "gameWeight": 0.3}}})"));
    // An absent multiplier is read as 1, which leaves a score unchanged where 0 would wipe it out.
    EXPECT_EQ(answer.multiplier, 1);
    EXPECT_EQ(answer.play.secondsLeft, 12.5);
    ASSERT_TRUE(answer.play.question);
    EXPECT_TRUE(answer.play.question->isVideo());
    ASSERT_TRUE(answer.play.game);
    EXPECT_EQ(answer.play.game->game, GameKind::Schulte);
    // Whole seconds are cut, not rounded: 45.9 gives 45, where rounding would give 46. The play's
    // secondsLeft keeps its fraction.
    EXPECT_EQ(answer.play.game->seconds, 45);
    ASSERT_TRUE(answer.play.summary);
    EXPECT_EQ(answer.play.summary->gameWeight, 0.3);
    EXPECT_FALSE(answer.play.summary->rank);

    // An answer must contain a play, and a play must contain its drop id; neither has a default.
    EXPECT_THROW(ChallengeAnswer::fromJson(qvtest::jsonObject(R"({"questionId": "q"})")), ModelReadException);
    EXPECT_THROW(ChallengePlay::fromJson(qvtest::jsonObject(R"({"playId": "p"})")), ModelReadException);
    EXPECT_THROW(
        ChallengePlay::fromJson(qvtest::jsonObject(R"({"playId": "p", "dropId": "d", "secondsLeft": "3"})")),
        ModelReadException);

    // The "me" row is read apart from the listed rows, so a player ranked 9 is found although the
    // list holds a single row. It is accepted without a name.
    const Leaderboard board = Leaderboard::fromJson(qvtest::jsonObject(
        R"({"title": "Top", "rows": [{"rank": 1, "name": "A", "plays": 2}], "me": {"rank": 9, "isMe": true}})"));
    ASSERT_EQ(board.rows.size(), 1);
    ASSERT_TRUE(board.me);
    EXPECT_EQ(board.me->rank, 9);
}

TEST(ChallengeModels, RewardReading)
{
    const MyReward reward
        = MyReward::fromJson(qvtest::jsonObject(R"({"id": "r", "prize": {"kind": "COUPON", "percent": 10},
        "status": "claimed", "couponEndsAt": "2024-07-01T00:00:00Z"})"));
    // Not dated when read: no date at all.
    EXPECT_FALSE(isGivenMoment(reward.announcedAt));
    EXPECT_EQ(reward.status, QStringLiteral("CLAIMED"));
    EXPECT_TRUE(reward.couponEndsAt);
    // A reward without a status is PENDING. An empty prize object is enough, but leaving the prize
    // out is an error, as the next check shows.
    EXPECT_EQ(MyReward::fromJson(qvtest::jsonObject(R"({"id": "r", "prize": {}})")).status,
        QStringLiteral("PENDING"));
    EXPECT_THROW(MyReward::fromJson(qvtest::jsonObject(R"({"id": "r"})")), ModelReadException);
}

TEST(ChallengeModels, BrainBreakBlackoutsAndGames)
{
    // The second blackout has no end and is left out without an error, so two of the three remain.
    const BrainBreak brainBreak = BrainBreak::fromJson(qvtest::jsonObject(R"({"on": true, "playsLeft": 2,
        "blackouts": [{"start": "2024-05-01T09:00:00", "end": "2024-05-01T10:00:00", "why": "class"},
                      {"start": "2024-05-01T11:00:00"},
                      {"start": "2024-05-01T10:00:00", "end": "2024-05-01T10:30:00"}],
        "games": [{"game": "bubble_pop", "best": 40}, {"game": "chess"}],
        "sets": [{"id": "s1", "game": "chess"}, {"id": "s2", "game": "ODD_ONE_OUT"}]})"));
    ASSERT_EQ(brainBreak.blackouts.size(), 2);

    // The JSON times name no zone and these are local times, so the comparison relies on the
    // reader taking them as local too.
    const auto at = [](int h, int m) { return QDateTime(QDate(2024, 5, 1), QTime(h, m)); };
    struct Case
    {
        QDateTime time;
        std::optional<QDateTime> start;
    };
    // A blackout includes its start and excludes its end. At 10:00 the first is over and the
    // adjoining second one has begun, so the answer is the 10:00 start; at 10:30 nothing is
    // closed.
    const Case cases[] = {
        {at(9, 0), at(9, 0)},
        {at(9, 59), at(9, 0)},
        {at(10, 0), at(10, 0)},
        {at(10, 30), std::nullopt},
        {at(8, 59), std::nullopt},
    };
    for (const Case &c : cases) {
        // The result is reduced to its start time, which lets "not closed" and "closed since" be
        // compared with the expected value in one step.
        const std::optional<GameBlackout> closed = brainBreak.closedAt(c.time);
        EXPECT_EQ(closed ? std::optional<QDateTime>(closed->start) : std::nullopt, c.start)
            << c.time.toString().toStdString();
    }

    ASSERT_EQ(brainBreak.games.size(), 2);
    EXPECT_EQ(brainBreak.games[0].game, GameKind::BubblePop);
    // The same unknown name, "chess", becomes Breathing in the games list but MemoryMatch in the
    // sets list. The fallback belongs to each reader, so changing one must not change the other.
    EXPECT_EQ(brainBreak.games[1].game, GameKind::Breathing);
    EXPECT_EQ(brainBreak.sets[0].game, GameKind::MemoryMatch);
    EXPECT_EQ(brainBreak.sets[1].game, GameKind::OddOneOut);
    ASSERT_TRUE(brainBreak.gameOf(GameKind::BubblePop));
    EXPECT_EQ(brainBreak.gameOf(GameKind::BubblePop)->best, 40);
    EXPECT_FALSE(brainBreak.gameOf(GameKind::Schulte));

    // This blackout has neither start nor end, yet it throws instead of being skipped: a wrong
    // type is an error even in an entry that would be left out.
    EXPECT_THROW(
        BrainBreak::fromJson(qvtest::jsonObject(R"({"blackouts": [{"why": 3}]})")), ModelReadException);
    EXPECT_THROW(
        BrainBreak::fromJson(qvtest::jsonObject(R"({"sets": [{"name": "no id"}]})")), ModelReadException);
}

TEST(GameModels, KindsLevelsRoundsResultsEvents)
{
    // Case is ignored but the underscore is not, so "memory_match" is found and "MemoryMatch" is
    // not. parse() reports an unknown kind as no value and leaves the fallback to its caller.
    EXPECT_EQ(GameKindApi::parse(QStringLiteral("memory_match")), GameKind::MemoryMatch);
    EXPECT_EQ(GameKindApi::parse(QStringLiteral("MemoryMatch")), std::nullopt);
    EXPECT_EQ(GameKindApi::parse(std::nullopt), std::nullopt);
    EXPECT_EQ(GameKindApi::api(GameKind::OddOneOut), QStringLiteral("ODD_ONE_OUT"));
    EXPECT_EQ(GameLevelApi::parse(QStringLiteral("Hard")), GameLevel::Hard);
    // Unlike kinds, an unknown level turns into Easy inside parse() itself.
    EXPECT_EQ(GameLevelApi::parse(QStringLiteral("extreme")), GameLevel::Easy);
    EXPECT_EQ(GameLevelApi::api(GameLevel::Medium), QStringLiteral("MEDIUM"));

    // "MemoryMatch" lacks the underscore, so the round gets the Breathing fallback although the
    // name looks right, while "Hard" is matched.
    const GameRound round = GameRound::fromJson(
        qvtest::jsonObject(R"({"game": "MemoryMatch", "level": "Hard", "seconds": 45.9})"));
    EXPECT_EQ(round.game, GameKind::Breathing);
    EXPECT_EQ(round.level, GameLevel::Hard);
    EXPECT_EQ(round.seconds, 45);
    // An absent round is read as the text of an empty JSON object, so it can still be parsed as
    // JSON; an absent play id is just empty.
    EXPECT_EQ(round.round, QStringLiteral("{}"));
    EXPECT_EQ(round.playId, QString());
    EXPECT_THROW(GameRound::fromJson(qvtest::jsonObject(R"({"seconds": "45"})")), ModelReadException);

    const GameResult result
        = GameResult::fromJson(qvtest::jsonObject(R"({"score": 30.7, "valid": true, "best": 40,
        "seconds": 12.5, "completed": true})"));
    // A fractional score is cut as well: 30.7 gives 30, not 31.
    EXPECT_EQ(result.score, 30);
    EXPECT_EQ(result.best, 40);
    EXPECT_FALSE(result.newBest);
    EXPECT_THROW(GameResult::fromJson(qvtest::jsonObject(R"({"moves": "3"})")), ModelReadException);

    const GameEvent withB{120, 3, 7};
    const GameEvent withoutB{200, 4, std::nullopt};
    EXPECT_EQ(withB.toJson(), qvtest::jsonObject(R"({"t": 120, "a": 3, "b": 7})"));
    // An event without a b value still writes the key, as null, so the written object has the same
    // three keys either way.
    EXPECT_EQ(withoutB.toJson(), qvtest::jsonObject(R"({"t": 200, "a": 4, "b": null})"));
}

} // namespace
