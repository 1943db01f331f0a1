/*
 * Checks the streak rules as plain functions of their inputs, with a fixed noon and hand-made
 * streaks in place of a clock and a backend. A streak, the local study log and the screen time
 * feed streakNow, whose result then drives the hint and the freeze line. The day strip, the
 * milestones and the badges are worked out from the streak itself, and what checkMilestones says
 * to store is handed back to it on the next call.
 */
#include "features/home/streak_rules.h"

#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::home;
using namespace Qt::StringLiterals;

namespace {

const QDateTime noon(QDate(2025, 3, 7), QTime(12, 0));

// Builds a streak whose today matches the date of noon, so screen time dated 2025-03-07 counts as
// today's. Milestones and the local flag keep their defaults until a test sets them.
MyStreak server(qint64 current, qint64 todayMinutes, qint64 goal, bool todayDone, bool freeze = true)
{
    MyStreak streak;
    streak.current = current;
    streak.todayMinutes = todayMinutes;
    streak.goalMinutes = goal;
    streak.todayDone = todayDone;
    streak.freezeAvailable = freeze;
    streak.today = u"2025-03-07"_s;
    return streak;
}

StreakMilestone milestone(qint64 days, const QString &reachedOn)
{
    return StreakMilestone{days, reachedOn};
}

} // namespace

TEST(StreakRules, ShownValueHintAndFreezeLine)
{
    StudyLog log;
    log.goal = 20;
    // Study is logged in seconds but shown in minutes: 5 * 60 becomes 5. Today and yesterday both
    // have study, which gives the local streak of 2.
    log.days.insert(u"2025-03-07"_s, 5 * 60);
    log.days.insert(u"2025-03-06"_s, 30 * 60);
    struct Case
    {
        const char *name;
        std::optional<MyStreak> streak;
        std::pair<QString, qint64> studied;
        StreakToday shown;
        StreakHintLine hint;
        FreezeLine freeze;
    };
    // The larger of the server's minutes and the screen time is shown, not their sum: 10 and 31 *
    // 60 s give 31. An unmet goal asks for the rest, 30 - 10 = 20. For a server streak the freeze
    // line speaks while a running streak is unfinished today, so it is None at a streak of 0 or
    // once the goal is met.
    const Case cases[] = {
        // No server streak: the local log's figures, the local hint.
        {"local", std::nullopt, {u"2025-03-07"_s, 600}, {5, 20, false, 2}, {StreakHint::LocalMore, 15},
            FreezeLine::None},
        // Screen time beyond the server's minutes reaches the goal: done, +1.
        {"counted", server(4, 10, 30, false), {u"2025-03-07"_s, 31 * 60}, {31, 30, true, 5},
            {StreakHint::GoalMet, 0}, FreezeLine::None},
        // Screen time of another day is not counted.
        {"other day", server(4, 10, 30, false), {u"2025-03-06"_s, 31 * 60}, {10, 30, false, 4},
            {StreakHint::KeepStreak, 20}, FreezeLine::Ready},
        {"freeze used", server(4, 10, 30, false, false), {u"2025-03-07"_s, 0}, {10, 30, false, 4},
            {StreakHint::KeepStreak, 20}, FreezeLine::Used},
        {"start", server(0, 0, 30, false), {u"2025-03-07"_s, 0}, {0, 30, false, 0},
            {StreakHint::StartStreak, 30}, FreezeLine::None},
        // The server says done: done, the streak as it is.
        {"server done", server(6, 40, 30, true), {u"2025-03-07"_s, 0}, {40, 30, true, 6},
            {StreakHint::GoalMet, 0}, FreezeLine::None},
        // A goal of 0 never becomes done by minutes, asks for 0.
        {"no goal", server(2, 5, 0, false), {u"2025-03-07"_s, 600}, {10, 0, false, 2},
            {StreakHint::KeepStreak, 0}, FreezeLine::Ready},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const StreakNow now = streakNow(c.streak, log, noon, c.studied);
        EXPECT_EQ(now.shown, c.shown);
        EXPECT_EQ(streakHint(now).kind, c.hint.kind);
        EXPECT_EQ(streakHint(now).minutes, c.hint.minutes);
        EXPECT_EQ(freezeLine(now), c.freeze);
        // Read again on the next tick with the same study: the same figures.
        EXPECT_EQ(streakNow(c.streak, log, noon, c.studied).shown, c.shown);
    }
    // The share is capped at 1 (45 of 30 minutes), and a goal of 0 gives 0 instead of a division
    // by zero.
    EXPECT_EQ(streakShare({45, 30, true, 1}), 1.0);
    EXPECT_EQ(streakShare({10, 0, false, 1}), 0.0);
}

TEST(StreakRules, StripShowsTheNewestSevenDaysWithTodayFromTheShownFlag)
{
    MyStreak streak = server(3, 0, 30, false);
    // Ten days are given and seven kept, so the strip starts at day 10 - 7 + 1 = 4. They are
    // appended oldest first, which puts today at the end.
    for (int day = 1; day <= 10; ++day)
        streak.days.append({u"2025-03-%1"_s.arg(day, 2, 10, QLatin1Char('0')), StreakDayState::Missed});
    streak.days[6].day = u"2025-03-07"_s;
    streak.days[6].state = StreakDayState::Today;
    streak.today = u"2025-03-10"_s;
    streak.days[9].state = StreakDayState::Today;
    QList<StripDay> days = streakStrip(streak, true);
    ASSERT_EQ(days.size(), 7);
    EXPECT_EQ(days.first().day, u"2025-03-04"_s);
    EXPECT_TRUE(days.last().isToday);
    // The flag passed in decides what today shows: with true the Today entry turns Done, with
    // false it stays Today.
    EXPECT_EQ(days.last().state, StreakDayState::Done);
    EXPECT_EQ(streakStrip(streak, false).last().state, StreakDayState::Today);
    EXPECT_TRUE(streakStrip(MyStreak(), false).isEmpty());
    EXPECT_EQ(dayStateName(StreakDayState::Frozen), u"frozen"_s);
}

TEST(StreakRules, MilestonesAreStoredOnceAndTheLargestRecentOneCelebrated)
{
    MyStreak streak = server(30, 0, 30, false);
    streak.milestones = {milestone(7, u"2025-03-06"_s), milestone(30, u"2025-03-07"_s)};
    // An unset stored means nothing was saved yet. An unset store means nothing has to be written,
    // and an unset celebrate means no milestone is shown.
    struct Case
    {
        const char *name;
        QList<StreakMilestone> milestones;
        std::optional<QString> stored;
        std::optional<QString> store;
        std::optional<qint64> celebrate;
    };
    // New milestones are appended to what is stored, not sorted in, so 30 followed by 7 gives
    // "30,7". A milestone reached 25 days ago or with an unreadable date is stored without being
    // celebrated, so it does not come up again.
    const Case cases[] = {
        {"both new", streak.milestones, std::nullopt, u"7,30"_s, 30},
        {"stored with empty parts", streak.milestones, u",7,,30"_s, std::nullopt, std::nullopt},
        {"7 long ago", {milestone(7, u"2025-02-10"_s), milestone(30, u"2025-03-06"_s)}, u""_s, u"7,30"_s, 30},
        {"only old 7 new", {milestone(7, u"2025-02-10"_s), milestone(30, u"2025-03-06"_s)}, u"30"_s,
            u"30,7"_s, std::nullopt},
        {"unreadable day", {milestone(14, u"soon"_s)}, u"7"_s, u"7,14"_s, std::nullopt},
        {"none", {}, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MyStreak s = streak;
        s.milestones = c.milestones;
        const MilestoneCheck check = checkMilestones(s, c.stored);
        EXPECT_EQ(check.store, c.store);
        EXPECT_EQ(check.celebrate, c.celebrate);
    }
    EXPECT_EQ(seenMilestones(u",7,,30"_s), (QList<qint64>{7, 30}));
    // The same report again after storing: nothing written, nothing shown.
    const MilestoneCheck first = checkMilestones(streak, std::nullopt);
    const MilestoneCheck again = checkMilestones(streak, first.store);
    EXPECT_FALSE(again.store);
    EXPECT_FALSE(again.celebrate);
    // A local streak is never checked.
    MyStreak local = streak;
    local.isLocal = true;
    EXPECT_FALSE(checkMilestones(local, std::nullopt).store);
    EXPECT_EQ(milestonesKey(u"DEMO"_s), u"qv.student.milestones.DEMO"_s);
}

TEST(StreakRules, BadgesShowWhatIsReachedNextAndLocked)
{
    MyStreak streak = server(12, 0, 30, false);
    streak.milestones = {milestone(7, u"2025-03-01"_s), milestone(14, u"2025-03-08"_s)};
    struct Expected
    {
        qint64 days;
        bool earned;
        BadgeNote note;
        qint64 toGo;
    };
    // ASSERT_EQ leaves just the lambda, before a list of another length could be read past its
    // end.
    const auto check = [](const QList<StreakBadge> &badges, const QList<Expected> &expected) {
        ASSERT_EQ(badges.size(), expected.size());
        for (qsizetype i = 0; i < badges.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(badges[i].days, expected[i].days);
            EXPECT_EQ(badges[i].earned, expected[i].earned);
            EXPECT_EQ(badges[i].note, expected[i].note);
            EXPECT_EQ(badges[i].toGo, expected[i].toGo);
        }
    };
    // What is earned comes from the milestones, not from the count: 14 is reached although the
    // streak is 12. The next badge shows 30 - 12 = 18 days to go, and the one after it is locked.
    check(streakBadges(streak, 12),
        {{7, true, BadgeNote::Reached, 0}, {14, true, BadgeNote::Reached, 0},
            {30, false, BadgeNote::ToGo, 18}, {100, false, BadgeNote::Locked, 0}});
    EXPECT_EQ(streakBadges(streak, 12)[0].reachedOn, QDate(2025, 3, 1));
    // Past the next badge already: at least 1 day to go.
    check(streakBadges(streak, 40),
        {{7, true, BadgeNote::Reached, 0}, {14, true, BadgeNote::Reached, 0}, {30, false, BadgeNote::ToGo, 1},
            {100, false, BadgeNote::Locked, 0}});
    // The backend's next milestone is not a badge: every unreached is locked.
    streak.nextMilestone = 50;
    check(streakBadges(streak, 12),
        {{7, true, BadgeNote::Reached, 0}, {14, true, BadgeNote::Reached, 0},
            {30, false, BadgeNote::Locked, 0}, {100, false, BadgeNote::Locked, 0}});
}
