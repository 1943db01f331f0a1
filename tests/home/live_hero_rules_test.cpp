/*
 * Checks the rules behind the live-class hero with fixed times instead of the clock, so each
 * expected text can be worked out by hand. The time left becomes a countdown, the start date
 * becomes a day class and a line of text, and the list of classes plus the current time becomes a
 * refresh plan: none, repeated, or once after a delay.
 */
#include "features/home/live_hero_rules.h"

#include "print_qstring.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qv;
using namespace qv::home;
using namespace Qt::StringLiterals;

TEST(LiveHeroRules, CountdownWhenAndRefreshSchedule)
{
    const QDateTime noon(QDate(2025, 3, 7), QTime(12, 0));
    // Time already past is clamped to zero, part seconds are dropped (59900 ms gives 00:59), and
    // an hours field appears from 3600 s on and does not wrap into days at 26.
    const std::pair<qint64, const char *> countdowns[]
        = {{-5000, "00:00"}, {59900, "00:59"}, {3600 * 1000, "1:00:00"}, {26LL * 3600 * 1000, "26:00:00"},
            {(2 * 3600 + 5 * 60 + 9) * 1000LL, "2:05:09"}, {249 * 1000, "04:09"}};
    for (const auto &[ms, text] : countdowns)
        EXPECT_EQ(liveCountdown(ms), QString::fromLatin1(text)) << ms;

    const QDateTime evening(QDate(2025, 3, 7), QTime(22, 0));
    // The calendar date decides, not the hours between: 22:00 plus 3 h is 01:00 on the next date,
    // hence Tomorrow. A start on the day before still counts as Today.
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
        // 30 days are 2,592,000,000 ms, above the int limit of 2,147,483,647, which is why the
        // wait is cut short and planAgain asks for a new plan afterwards.
        EXPECT_LE(refresh.milliseconds, qint64(std::numeric_limits<int>::max()));
    }
}
