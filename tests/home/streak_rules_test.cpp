#include "features/home/home_cards_rules.h"

#include "print_qstring.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qv;
using namespace qv::home;
using namespace Qt::StringLiterals;

namespace {

const QDateTime noon(QDate(2025, 3, 7), QTime(12, 0));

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

TEST(HomeCardsStreak, ShownValueHintAndFreezeLine)
{
    StudyLog log;
    log.goal = 20;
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
    EXPECT_EQ(streakShare({45, 30, true, 1}), 1.0);
    EXPECT_EQ(streakShare({10, 0, false, 1}), 0.0);
}

TEST(HomeCardsStreak, StripShowsTheNewestSevenDaysWithTodayFromTheShownFlag)
{
    MyStreak streak = server(3, 0, 30, false);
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
    EXPECT_EQ(days.last().state, StreakDayState::Done);
    EXPECT_EQ(streakStrip(streak, false).last().state, StreakDayState::Today);
    EXPECT_TRUE(streakStrip(MyStreak(), false).isEmpty());
    EXPECT_EQ(dayStateName(StreakDayState::Frozen), u"frozen"_s);
}

TEST(HomeCardsStreak, MilestonesAreStoredOnceAndTheLargestRecentOneCelebrated)
{
    MyStreak streak = server(30, 0, 30, false);
    streak.milestones = {milestone(7, u"2025-03-06"_s), milestone(30, u"2025-03-07"_s)};
    struct Case
    {
        const char *name;
        QList<StreakMilestone> milestones;
        std::optional<QString> stored;
        std::optional<QString> store;
        std::optional<qint64> celebrate;
    };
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

TEST(HomeCardsStreak, BadgesShowWhatIsReachedNextAndLocked)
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

TEST(HomeCardsLive, CountdownWhenAndRefreshSchedule)
{
    const std::pair<qint64, const char *> countdowns[]
        = {{-5000, "00:00"}, {59900, "00:59"}, {3600 * 1000, "1:00:00"}, {26LL * 3600 * 1000, "26:00:00"},
            {(2 * 3600 + 5 * 60 + 9) * 1000LL, "2:05:09"}, {249 * 1000, "04:09"}};
    for (const auto &[ms, text] : countdowns)
        EXPECT_EQ(liveCountdown(ms), QString::fromLatin1(text)) << ms;

    const QDateTime evening(QDate(2025, 3, 7), QTime(22, 0));
    EXPECT_EQ(liveDay(evening.addSecs(3600), evening), LiveDay::Today);
    EXPECT_EQ(liveDay(evening.addSecs(3 * 3600), evening), LiveDay::Tomorrow);
    EXPECT_EQ(liveDay(evening.addSecs(-86400), evening), LiveDay::Today);
    EXPECT_EQ(liveDay(evening.addDays(3), evening), LiveDay::Later);
    EXPECT_EQ(liveHeroWhen(QDateTime(QDate(2025, 3, 7), QTime(17, 30)), noon, Language::English),
        u"Live at 5:30 PM"_s);
    EXPECT_EQ(liveHeroWhen(QDateTime(QDate(2025, 3, 8), QTime(9, 5)), noon, Language::English),
        u"Live tomorrow at 9:05 AM"_s);
    EXPECT_EQ(liveHeroWhen(QDateTime(QDate(2025, 3, 10), QTime(9, 5)), noon, Language::English),
        u"Live on Mon, Mar 10 at 9:05 AM"_s);

    const auto live = [](const QString &stage, const QDateTime &startsAt) {
        MyLiveClass item;
        item.stage = stage;
        item.startsAt = startsAt;
        return item;
    };
    using Kind = LiveRefresh::Kind;
    struct Case
    {
        const char *name;
        QList<MyLiveClass> classes;
        Kind kind;
        qint64 ms;
        bool planAgain;
    };
    const Case cases[] = {
        {"none", {}, Kind::None, 0, false},
        {"on air", {live(u"LIVE"_s, noon.addSecs(-600))}, Kind::Every, 60000, false},
        {"overdue", {live(u"IDLE"_s, noon.addSecs(-1))}, Kind::Every, 20000, false},
        {"no start", {live(u"IDLE"_s, QDateTime())}, Kind::Every, 20000, false},
        {"in 45 s", {live(u"IDLE"_s, noon.addSecs(45))}, Kind::Once, 45000, false},
        // Only the first class counts.
        {"first", {live(u"IDLE"_s, noon.addSecs(90)), live(u"LIVE"_s, noon)}, Kind::Once, 90000, false},
        // Weeks away: one hour at a time (a timer's int would overflow).
        {"30 days", {live(u"IDLE"_s, noon.addDays(30))}, Kind::Once, longestLiveWait, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const LiveRefresh refresh = liveRefresh(c.classes, noon);
        EXPECT_EQ(refresh.kind, c.kind);
        EXPECT_EQ(refresh.milliseconds, c.ms);
        EXPECT_EQ(refresh.planAgain, c.planAgain);
        EXPECT_LE(refresh.milliseconds, qint64(std::numeric_limits<int>::max()));
    }
}

TEST(HomeCardsExams, WordsSoonAndNoNegativeCount)
{
    struct Case
    {
        qint64 days;
        const char *when;
        const char *words;
        qint64 shown;
        bool soon;
    };
    const Case cases[] = {
        {-1, "Today", "Today", 0, true},
        {0, "Today", "Today", 0, true},
        {1, "Tomorrow", "Tomorrow", 1, true},
        {2, "2 days left", "days left", 2, false},
        {12, "12 days left", "days left", 12, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(examWhen(c.days, Language::English), QString::fromLatin1(c.when)) << c.days;
        EXPECT_EQ(examWhenWords(c.days, Language::English), QString::fromLatin1(c.words)) << c.days;
        EXPECT_EQ(examDaysShown(c.days), c.shown) << c.days;
        EXPECT_EQ(examSoon(c.days), c.soon) << c.days;
    }
    EXPECT_TRUE(examLinkOpens(u"https://exams.example.in/jee"_s));
    for (const QString &link : {u"http://exams.example.in"_s, u"ftp://x.in/a"_s, u""_s, u"not a link"_s})
        EXPECT_FALSE(examLinkOpens(link)) << link.toStdString();
}

TEST(HomeCardsFeedback, CriteriaOrderLabelsAndComment)
{
    EXPECT_EQ(feedbackCriteria({u"CLEAR"_s, u"OVERALL"_s, u"PUNCTUAL"_s}),
        (QStringList{u"CLEAR"_s, u"PUNCTUAL"_s, u"OVERALL"_s}));
    EXPECT_EQ(feedbackCriteria({u"OVERALL"_s}), QStringList{u"OVERALL"_s});
    EXPECT_EQ(feedbackLabel(u"DOUBTS"_s, Language::English), u"Answers doubts"_s);
    EXPECT_EQ(feedbackLabel(u"KINDNESS"_s, Language::English), u"Overall"_s);
    EXPECT_EQ(feedbackComment(u"   \n "_s), std::nullopt);
    EXPECT_EQ(feedbackComment(u"  Thanks! "_s), u"Thanks!"_s);
}

TEST(HomeCardsDesk, BannerPagesSideWidthAndTodoOrder)
{
    EXPECT_EQ(nextBannerPage(2, 3), 0);
    EXPECT_EQ(nextBannerPage(0, 3), 1);
    EXPECT_EQ(nextBannerPage(0, 1), 0);
    EXPECT_EQ(deskSideWidth(1099), 300);
    EXPECT_EQ(deskSideWidth(1100), 340);

    const auto test = [](const QString &id, bool canStart, std::optional<qint64> endsIn, bool inProgress) {
        MyTest item;
        item.testId = id;
        item.title = id;
        item.canStart = canStart;
        if (endsIn)
            item.windowEndAt = noon.addSecs(*endsIn);
        if (inProgress)
            item.inProgressAttemptId = u"a-"_s + id;
        return item;
    };
    const auto assignment
        = [](const QString &id, qint64 dueIn, SubmissionState state = SubmissionState::Pending) {
              MyAssignment item;
              item.id = id;
              item.title = id;
              item.dueAt = noon.addSecs(dueIn);
              item.canSubmit = true;
              item.state = state;
              return item;
          };
    const QList<MyTest> tests{test(u"t1"_s, true, std::nullopt, false), test(u"closing"_s, true, 3600, true),
        test(u"t2"_s, true, std::nullopt, false), test(u"soon"_s, true, 7200, false),
        test(u"blocked"_s, false, std::nullopt, false), test(u"t3"_s, true, std::nullopt, false),
        test(u"t4"_s, true, std::nullopt, false)};
    const QList<MyAssignment> assignments{assignment(u"a5"_s, 40 * 3600), assignment(u"a1"_s, 3600),
        assignment(u"late"_s, 49 * 3600), assignment(u"a3"_s, 3 * 3600),
        assignment(u"done"_s, 7200, SubmissionState::Submitted), assignment(u"a2"_s, 2 * 3600)};
    StudentAccount account;
    account.overdue = 1200;
    Instalment instalment;
    instalment.dueDate = u"2025-03-01"_s;
    instalment.status = u"DUE"_s;
    account.instalments = {instalment};

    QStringList order;
    for (const TodoRow &row : todoRows(tests, assignments, account, noon))
        order.append(QString::number(int(row.kind)) + u':' + row.id);
    EXPECT_EQ(order,
        (QStringList{u"0:closing"_s, u"1:soon"_s, u"2:a1"_s, u"2:a2"_s, u"2:a3"_s, u"3:t1"_s, u"3:t2"_s,
            u"3:t3"_s, u"4:"_s}));
    EXPECT_TRUE(todoRows({}, {}, std::nullopt, noon).isEmpty());
}
