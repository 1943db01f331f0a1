/*
 * Checks the wording and layout rules for prizes, challenge status, weights, rank moves, the
 * leaderboard and rewards, with no controller, network or clock. Most inputs are short JSON texts
 * read through the types' own fromJson, so a case also covers how an absent or unknown field comes
 * out of parsing. The rule under test is then called directly on the parsed value, and wording is
 * checked in English only.
 */
#include "features/challenge/challenges_rules.h"
#include "features/challenge/rewards_rules.h"
#include "json_literal.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::challenge;
using namespace Qt::StringLiterals;

namespace {

Prize rulesPrize(const char *json)
{
    return Prize::fromJson(qvtest::jsonObject(json));
}

TEST(ChallengePrizeLine, MedalOrRanksThenTheValueOrTheIconAndLabel)
{
    // A single rank from 1 to 3 becomes a medal, while any other rank or a range is written in
    // numbers, even 1–3. Money with an amount shows only the amount; without one it falls back to
    // icon and label. Other kinds show icon and label, followed by their percent or text if there
    // is one. An unknown kind still gives a line, as a plain prize.
    const struct
    {
        const char *prize;
        QString line;
    } cases[] = {
        {R"({"fromRank": 1, "toRank": 1, "kind": "MONEY", "amount": 1000})", u"🥇 ₹1,000"_s},
        {R"({"fromRank": 4, "toRank": 10, "kind": "BADGE", "text": "Sprint finisher"})",
            u"#4–10 🎖️ Badge · Sprint finisher"_s},
        {R"({"fromRank": 1, "toRank": 3, "kind": "CERTIFICATE"})", u"#1–3 📜 Certificate"_s},
        {R"({"fromRank": 2, "toRank": 2, "kind": "COUPON", "percent": 20})",
            u"🥈 🎟️ Discount coupon · 20%"_s},
        {R"({"fromRank": 3, "toRank": 3, "kind": "CALL", "text": "A call"})",
            u"🥉 📞 1:1 call · A call"_s},
        // A single rank outside the podium, and money without an amount.
        {R"({"fromRank": 5, "toRank": 5, "kind": "MONEY"})", u"#5 💰 Prize money"_s},
        {R"({"fromRank": 1, "toRank": 1, "kind": "SWAG"})", u"🥇 🎁 Prize"_s},
    };
    for (const auto &one : cases)
        EXPECT_EQ(prizeLine(rulesPrize(one.prize), Language::English), one.line) << one.prize;

    // Four prizes go in and three come out: the one for rank 4 is left out of the line.
    const QList<Prize> four{rulesPrize(R"({"fromRank": 1, "toRank": 1, "kind": "TROPHY"})"),
        rulesPrize(R"({"fromRank": 2, "toRank": 2, "kind": "TROPHY"})"),
        rulesPrize(R"({"fromRank": 3, "toRank": 3, "kind": "TROPHY"})"),
        rulesPrize(R"({"fromRank": 4, "toRank": 4, "kind": "TROPHY"})")};
    EXPECT_EQ(
        winLine(four, Language::English), u"Win: 🥇 🏆 Trophy, 🥈 🏆 Trophy, 🥉 🏆 Trophy"_s);
    // An empty list gives no text at all, not a lone opening word. Qt treats a null and an empty
    // QString as equal, so either would pass.
    EXPECT_EQ(winLine({}, Language::English), QString());
}

TEST(ChallengeStatusLine, RunningCountsDaysLeftScheduledItsStartOtherwiseOver)
{
    // Every row has three days, and the status alone decides whether they count to the end or to
    // the start. A status that is neither running nor scheduled reads as over, including one like
    // PAUSED.
    const struct
    {
        const char *status;
        QString line;
    } cases[] = {
        {"RUNNING", u"3 days left"_s},
        {"SCHEDULED", u"Starts in 3 days"_s},
        {"ENDED", u"Over"_s},
        {"PAUSED", u"Over"_s},
    };
    for (const auto &one : cases) {
        MyChallenge challenge;
        challenge.status = QString::fromLatin1(one.status);
        challenge.daysLeft = 3;
        EXPECT_EQ(statusLine(challenge, Language::English), one.line) << one.status;
    }
}

TEST(ChallengeResultTexts, WeightAndRankChange)
{
    // Weights drop trailing zeros, so 1.5 stays 1.5, where a streak multiplier would be written
    // 1.50.
    const std::pair<double, QString> weights[]
        = {{1, u"1"_s}, {0.5, u"0.5"_s}, {1.25, u"1.25"_s}, {2, u"2"_s}, {1.5, u"1.5"_s}};
    for (const auto &[weight, text] : weights)
        EXPECT_EQ(weightText(weight), text) << weight;

    // The current rank comes first and the previous one second. A smaller rank is better, so 3
    // after 7 is four up and 7 after 3 four down; an equal or unknown previous rank gives no text.
    EXPECT_EQ(rankChange(3, 7), u"↑4"_s);
    EXPECT_EQ(rankChange(7, 3), u"↓4"_s);
    EXPECT_EQ(rankChange(3, 3), QString());
    EXPECT_EQ(rankChange(3, std::nullopt), QString());
}

TEST(ChallengeBoardLayout, PodiumOfThreeRowsAfterAndTheStudentAppendedOnlyWhenLeftOut)
{
    const auto board = [](const char *json) { return Leaderboard::fromJson(qvtest::jsonObject(json)); };

    // Two rows: the podium lacks its third place, nothing below it.
    const BoardLayout two
        = boardLayout(board(R"({"rows": [{"rank": 1, "name": "A"}, {"rank": 2, "name": "B"}]})"));
    // The podium lists only places that exist, so its size has to be checked before a third place
    // is read.
    EXPECT_EQ(two.podium.size(), 2);
    EXPECT_TRUE(two.rows.isEmpty());
    EXPECT_FALSE(two.appendedMe);

    // Ranked below the rows sent: the student's row comes last.
    const BoardLayout below
        = boardLayout(board(R"({"rows": [{"rank": 1, "name": "A"}, {"rank": 2, "name": "B"},
        {"rank": 3, "name": "C"}, {"rank": 4, "name": "D"}], "me": {"rank": 12, "name": "Asha", "isMe": true}})"));
    EXPECT_EQ(below.podium.size(), 3);
    // A, B and C are on the podium, so D alone is left below it. The student's row is kept apart
    // in appendedMe and is not counted among the rows; whoever shows the board has to add it.
    ASSERT_EQ(below.rows.size(), 1);
    EXPECT_EQ(below.rows.first().name, u"D"_s);
    ASSERT_TRUE(below.appendedMe);
    EXPECT_EQ(below.appendedMe->rank, 12);

    // Already among the rows (on the podium too): nothing appended.
    const BoardLayout listed = boardLayout(board(R"({"rows": [{"rank": 1, "name": "Asha", "isMe": true}],
        "me": {"rank": 1, "name": "Asha", "isMe": true}})"));
    EXPECT_FALSE(listed.appendedMe);
}

TEST(RewardLines, HandOverBadgesCouponAndCall)
{
    const auto reward = [](const char *json) { return MyReward::fromJson(qvtest::jsonObject(json)); };

    // Only DONE and CONTACTED have states of their own; an unknown status such as DELIVERED, or
    // none at all, counts as Pending. An empty prize still has a state. Badges, coupons and
    // certificates have none, whatever their status, so the kind has to be looked at before the
    // status.
    const struct
    {
        const char *reward;
        std::optional<HandOver> state;
    } cases[] = {
        {R"({"id": "a", "status": "DONE", "prize": {"kind": "MONEY"}})", HandOver::Received},
        {R"({"id": "b", "status": "CONTACTED", "prize": {}})", HandOver::Contacted},
        {R"({"id": "c", "status": "PENDING", "prize": {"kind": "CALL"}})", HandOver::Pending},
        {R"({"id": "d", "status": "DELIVERED", "prize": {"kind": "TROPHY"}})", HandOver::Pending},
        {R"({"id": "e", "prize": {"kind": "TROPHY"}})", HandOver::Pending},
        {R"({"id": "f", "status": "DONE", "prize": {"kind": "BADGE"}})", std::nullopt},
        {R"({"id": "g", "status": "CONTACTED", "prize": {"kind": "COUPON"}})", std::nullopt},
        {R"({"id": "h", "status": "DONE", "prize": {"kind": "CERTIFICATE"}})", std::nullopt},
    };
    for (const auto &one : cases)
        EXPECT_EQ(handOverOf(reward(one.reward)), one.state) << one.reward;
    EXPECT_EQ(handOverLabel(HandOver::Contacted, Language::English), u"Your coaching contacted you"_s);

    // A badge shows in the strip; a coupon does not. A badge without text
    // names its challenge.
    const QList<MyReward> rewards{reward(R"({"id": "coupon", "prize": {"kind": "COUPON", "percent": 10}})"),
        reward(R"({"id": "badge", "challengeName": "Sprint", "prize": {"kind": "BADGE"}})"),
        reward(R"({"id": "cup", "prize": {"kind": "TROPHY", "text": "Champion"}})")};
    // The filter keeps the order of the rewards, so the badge comes before the cup. A caption is
    // the prize's own text when there is one, as with the cup.
    const QList<MyReward> badges = badgeRewards(rewards);
    ASSERT_EQ(badges.size(), 2);
    EXPECT_EQ(badgeCaption(badges.at(0)), u"Sprint"_s);
    EXPECT_EQ(badgeCaption(badges.at(1)), u"Champion"_s);

    // The validity line needs a code and an end date.
    EXPECT_EQ(couponValidLine(reward(R"({"id": "x", "couponCode": "A1", "prize": {}})"), Language::English),
        QString());
    EXPECT_EQ(couponValidLine(reward(R"({"id": "x", "couponEndsAt": "2026-03-05T10:00:00", "prize": {}})"),
                  Language::English),
        QString());
    // The code is present but empty and the line still appears, so the rule asks whether a code
    // was sent, not whether it has any characters.
    EXPECT_EQ(
        couponValidLine(
            reward(R"({"id": "x", "couponCode": "", "couponEndsAt": "2026-03-05T10:00:00", "prize": {}})"),
            Language::English),
        u"Valid until Mar 5, 2026"_s);
    // Only the beginning is compared: 17:00 has to appear as 5:00 on a twelve-hour clock, and
    // whatever follows the time is left open.
    EXPECT_TRUE(
        callLine(reward(R"({"id": "x", "callAt": "2026-03-05T17:00:00", "prize": {}})"), Language::English)
            .startsWith(u"Call: Thu, Mar 5, 2026 5:00"_s));
}

} // namespace
