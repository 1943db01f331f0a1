/*
 * Checks how challenge data and a given moment turn into a card: which rewards still count as
 * recent, how long to wait before asking again, and what the card's lines and route say. Small
 * builders make drops, challenges and rewards with times set relative to one fixed cardNow, and
 * the rules get the moment as an argument, so no test has to wait. The builders' fixed values (5
 * questions, 20 seconds, 8 days, the name prefixes) come back in the expected texts, so changing
 * one breaks those checks.
 */
#include "api/model_reading.h"
#include "fake_clock.h"
#include "features/challenge/challenge_card_rules.h"
#include "json_literal.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::challenge;
using namespace Qt::StringLiterals;

namespace {

const QDateTime cardNow = qvtest::fakeDateStart();

// A negative closesInSeconds makes a drop that has already closed: -10 closes ten seconds before
// cardNow.
ChallengeDrop cardDrop(const QString &id, qint64 closesInSeconds)
{
    ChallengeDrop drop;
    drop.dropId = id;
    drop.challengeName = u"Challenge of "_s + id;
    drop.closesAt = cardNow.addSecs(closesInSeconds);
    drop.questionCount = 5;
    drop.secondsPerQuestion = 20;
    return drop;
}

MyChallenge cardChallenge(const QString &id, QList<ChallengeDrop> open = {})
{
    MyChallenge challenge;
    challenge.id = id;
    challenge.name = u"Sprint "_s + id;
    challenge.daysLeft = 8;
    challenge.open = std::move(open);
    return challenge;
}

MyChallenge cardNextIn(const QString &id, qint64 seconds)
{
    MyChallenge challenge = cardChallenge(id);
    challenge.nextAt = cardNow.addSecs(seconds);
    return challenge;
}

MyReward cardReward(qint64 ageSeconds)
{
    MyReward reward;
    reward.id = u"r"_s;
    reward.position = 2;
    reward.announcedAt = cardNow.addSecs(-ageSeconds);
    return reward;
}

TEST(ChallengeCardRewards, AWonPrizeShowsForSevenDaysAndOneWithoutADateNever)
{
    // Seven days is an open limit: 604,800 seconds old is already out, an hour less is in. There
    // is no lower limit, so a date still ahead counts as recent.
    const struct
    {
        const char *what;
        qint64 ageSeconds;
        bool recent;
    } cases[] = {
        {"6 d 23 h old", 6 * 86400 + 23 * 3600, true},
        {"7 d old", 7 * 86400, false},
        {"just now", 0, true},
        {"dated tomorrow", -86400, true},
    };
    for (const auto &one : cases)
        EXPECT_EQ(isRecentReward(cardReward(one.ageSeconds), cardNow), one.recent) << one.what;

    // The server gave no date: read as no date, it is not recent, however
    // often the list is read again.
    const MyReward undated
        = MyReward::fromJson(qvtest::jsonObject(R"({"id": "u", "prize": {"kind": "BADGE"}})"));
    // Asked at the real time as well, because an absent date filled in with the moment of reading
    // would look new there.
    EXPECT_FALSE(isRecentReward(undated, QDateTime::currentDateTime()));
    EXPECT_FALSE(isRecentReward(undated, cardNow));

    const QList<MyReward> recent
        = recentRewards({cardReward(8 * 86400), undated, cardReward(3600), cardReward(7200)}, cardNow);
    ASSERT_EQ(recent.size(), 2);
    EXPECT_EQ(recent.first().announcedAt, cardNow.addSecs(-3600));
}

TEST(ChallengeCardReload, AtTheFirstCloseOr35SecondsPastTheNextOpeningWithinTwelveHours)
{
    const auto at = [](int hour, int minute, int second) {
        return QDateTime(cardNow.date(), QTime(hour, minute, second), cardNow.timeZone());
    };
    MyChallenge evening = cardChallenge(u"e"_s);
    evening.nextAt = at(18, 0, 0);
    // The next drop opens at 18:00: asked again at 18:00:35.
    EXPECT_EQ(refreshDelay({evening}, at(17, 0, 0)), 3600 * 1000 + 35 * 1000);
    // Past 18:00 but before the grace: still 18:00:35; after it, nothing.
    EXPECT_EQ(refreshDelay({evening}, at(18, 0, 30)), 5 * 1000);
    // At 18:00:35 sharp the wait would be zero, and the answer is no timer instead of a timer of 0
    // ms.
    EXPECT_EQ(refreshDelay({evening}, at(18, 0, 35)), std::nullopt);

    // A drop closing in three minutes comes first, whichever challenge
    // holds it, running or not.
    MyChallenge over = cardChallenge(u"o"_s, {cardDrop(u"d1"_s, 180), cardDrop(u"gone"_s, -10)});
    // The ended status does not hide its open drop. The one named gone closed ten seconds ago and
    // must be passed over, or it would give a negative wait; 180 seconds then beats the other
    // challenge's 3600 + 35.
    over.status = u"ENDED"_s;
    EXPECT_EQ(refreshDelay({cardNextIn(u"n"_s, 3600), over}, cardNow), 180 * 1000);

    // Twelve hours or more away: no timer.
    EXPECT_EQ(refreshDelay({cardNextIn(u"far"_s, 12 * 3600 - 35)}, cardNow), std::nullopt);
    // The limit applies with the 35 seconds included: 43,164 + 35 = 43,199 seconds still gets a
    // timer, while one second more makes exactly twelve hours and gets none.
    EXPECT_EQ(refreshDelay({cardNextIn(u"near"_s, 12 * 3600 - 36)}, cardNow), 12 * 3600 * 1000 - 1000);
    EXPECT_EQ(refreshDelay({}, cardNow), std::nullopt);
}

TEST(ChallengeCardFace, ALiveDropInvitesToPlayTheOneClosingFirst)
{
    EXPECT_FALSE(cardFace({}, cardNow, Language::English));

    const std::optional<ChallengeCardFace> one
        = cardFace({cardChallenge(u"a"_s, {cardDrop(u"only"_s, 125)})}, cardNow, Language::English);
    ASSERT_TRUE(one);
    EXPECT_TRUE(one->live);
    EXPECT_EQ(one->line1, u"Challenge of only"_s);
    EXPECT_EQ(one->line2, u"⚡ Daily Challenge is live"_s);
    EXPECT_EQ(one->line3, u"5 questions · 20 s each · ends in 02:05"_s);
    EXPECT_EQ(one->route, u"/challenge/only"_s);

    // Three open drops in two challenges.
    const QList<MyChallenge> two{cardChallenge(u"a"_s, {cardDrop(u"late"_s, 7200), cardDrop(u"mid"_s, 3600)}),
        cardChallenge(u"b"_s, {cardDrop(u"soon x"_s, 60)})};
    // The queue joins the drops of both challenges and orders them by closing time, 60, 3600 and
    // 7200 seconds, although the first to close sits in the second challenge.
    EXPECT_EQ(openQueue(two).first().dropId, u"soon x"_s);
    EXPECT_EQ(openQueue(two).last().dropId, u"late"_s);
    const std::optional<ChallengeCardFace> three = cardFace(two, cardNow, Language::English);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->line1, u"3 challenges open"_s);
    EXPECT_EQ(three->boltCount, 3);
    // With several drops open the route still leads to the one closing first, and the space in its
    // id is percent-encoded for the path.
    EXPECT_EQ(three->route, u"/challenge/soon%20x"_s);
}

TEST(ChallengeCardFace, WithoutALiveDropItTellsTheNextOneOrTheStanding)
{
    struct Case
    {
        const char *what;
        qint64 nextInSeconds;
        QString line3;
    };
    // The countdown replaces the days left when the opening is less than six hours away: 21,540
    // seconds still count down, 21,600 do not. Under an hour the text has no hours part, so 61
    // seconds read 01:01.
    const Case cases[] = {
        {"5 h 59 min away", 5 * 3600 + 59 * 60, u"Starts in 5:59:00"_s},
        {"6 h away", 6 * 3600, u"8 days left"_s},
        {"a minute away", 61, u"Starts in 01:01"_s},
    };
    for (const Case &one : cases) {
        const std::optional<ChallengeCardFace> face
            = cardFace({cardNextIn(u"a"_s, one.nextInSeconds)}, cardNow, Language::English);
        ASSERT_TRUE(face) << one.what;
        EXPECT_FALSE(face->live);
        EXPECT_EQ(face->line3, one.line3) << one.what;
        EXPECT_TRUE(face->line2.startsWith(u"Next challenge at "_s)) << face->line2.toStdString();
    }

    // Tomorrow: the weekday before the time; later today: the time alone.
    const QDateTime morning(cardNow.date(), QTime(6, 0), cardNow.timeZone());
    MyChallenge tomorrow = cardChallenge(u"t"_s);
    tomorrow.nextAt = morning.addDays(1).addSecs(3 * 3600);
    const QString weekday = QLocale(QLocale::English, QLocale::UnitedStates)
                                .toString(tomorrow.nextAt->toLocalTime().date(), u"ddd"_s);
    EXPECT_TRUE(cardFace({tomorrow}, morning, Language::English)->line2.contains(weekday + u' '));
    MyChallenge tonight = cardChallenge(u"n"_s);
    tonight.nextAt = morning.addSecs(3 * 3600);
    EXPECT_FALSE(cardFace({tonight}, morning, Language::English)->line2.contains(weekday));

    // The next game names itself before the line when no topic is given;
    // a topic wins.
    MyChallenge game = cardNextIn(u"g"_s, 7 * 3600);
    // Seven hours away is beyond the countdown, so the line ends in the days left, and the game's
    // name or the topic goes in front.
    game.nextKind = u"GAME"_s;
    game.nextGame = GameSlot{GameKind::MemoryMatch, 90};
    EXPECT_EQ(cardFace({game}, cardNow, Language::English)->line3, u"Memory Match · 8 days left"_s);
    game.nextTopic = u"Friction"_s;
    EXPECT_EQ(cardFace({game}, cardNow, Language::English)->line3, u"Friction · 8 days left"_s);

    // The earliest next drop is shown; the trophy opens the one challenge's
    // detail, or the list for two.
    const std::optional<ChallengeCardFace> pair = cardFace(
        {cardNextIn(u"later"_s, 9 * 3600), cardNextIn(u"sooner"_s, 8 * 3600)}, cardNow, Language::English);
    EXPECT_EQ(pair->line1, u"Sprint sooner"_s);
    EXPECT_EQ(pair->route, u"/challenges"_s);

    // Nothing scheduled: the rank, or the call to play.
    MyChallenge ranked = cardChallenge(u"r"_s);
    // With neither an open drop nor nextAt the second line falls back to the standing, and the
    // route goes to the challenge itself.
    const std::optional<ChallengeCardFace> unranked = cardFace({ranked}, cardNow, Language::English);
    EXPECT_EQ(unranked->line2, u"Play to get on the leaderboard"_s);
    EXPECT_EQ(unranked->line3, u"8 days left"_s);
    EXPECT_EQ(unranked->route, u"/challenges/r"_s);
    ranked.myRank = 4;
    EXPECT_EQ(cardFace({ranked}, cardNow, Language::English)->line2, u"Your rank: #4"_s);
}

} // namespace
