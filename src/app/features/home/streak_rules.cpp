/*
 * Turns a streak and the study log into the plain values that the streak views display, with no
 * state kept between calls. A StreakNow is built first, from the server's streak or the local log,
 * and the hint and the freeze line are then read from it, while the share needs just today's
 * figures. The day strip, the milestone check and the badges work on the streak itself. Nothing is
 * written here: the milestone check reads the stored text and hands back the new text for its
 * caller to save.
 */
#include "features/home/streak_rules.h"

#include "api/model_reading.h"

#include <QMap>
#include <QStringList>

#include <algorithm>

namespace qv::home {

StreakNow streakNow(const std::optional<MyStreak> &server, const StudyLog &log, const QDateTime &now,
    const std::pair<QString, qint64> &studyToday)
{
    MyStreak streak;
    if (server) {
        streak = *server;
    } else {
        // Without a server streak the log supplies today's minutes, the running count, the goal
        // and the week, all measured at the same `now`, so the figures agree on which day is
        // today.
        LocalStudy local;
        local.todayMinutes = log.minutesOn(now);
        local.current = log.streak(now);
        local.goalMinutes = log.goal;
        for (const int minutes : log.week(now))
            local.week.append(minutes);
        streak = MyStreak::local(local, now);
    }
    // Must come before the return, which moves `streak` away.
    const StreakToday shown = streak.shown(studyToday.first, studyToday.second);
    return {std::move(streak), shown};
}

StreakHintLine streakHint(const StreakNow &now)
{
    const qint64 left = std::max<qint64>(0, now.shown.goalMinutes - now.shown.minutes);
    // The order of the tests decides the hint: a met goal wins over everything, and a local streak
    // gets its own line whatever its count. With a goal of 30 and 12 minutes studied, `left` is
    // 18.
    if (now.shown.done)
        return {StreakHint::GoalMet, left};
    if (now.streak.isLocal)
        return {StreakHint::LocalMore, left};
    if (now.shown.current < 1)
        return {StreakHint::StartStreak, left};
    return {StreakHint::KeepStreak, left};
}

FreezeLine freezeLine(const StreakNow &now)
{
    if (now.streak.isLocal || now.shown.current == 0 || now.shown.done)
        return FreezeLine::None;
    return now.streak.freezeAvailable ? FreezeLine::Ready : FreezeLine::Used;
}

double streakShare(const StreakToday &shown)
{
    // Guards the division below against a zero goal.
    if (shown.goalMinutes <= 0)
        return 0;
    return std::clamp(double(shown.minutes) / double(shown.goalMinutes), 0.0, 1.0);
}

QList<StripDay> streakStrip(const MyStreak &streak, bool todayDone)
{
    QList<StripDay> days;
    // Takes the tail of the list: with 10 days it starts at index 3, with 4 days at 0, so a short
    // list is shown whole.
    const qsizetype first = std::max<qsizetype>(0, streak.days.size() - 7);
    for (qsizetype i = first; i < streak.days.size(); ++i) {
        const StreakDay &day = streak.days[i];
        const bool isToday = day.day == streak.today;
        StreakDayState state = day.state;
        if (isToday)
            state = todayDone ? StreakDayState::Done : StreakDayState::Today;
        days.append({day.day, state, isToday});
    }
    return days;
}

QString dayStateName(StreakDayState state)
{
    switch (state) {
    case StreakDayState::None:
        return QStringLiteral("none");
    case StreakDayState::Done:
        return QStringLiteral("done");
    case StreakDayState::Frozen:
        return QStringLiteral("frozen");
    case StreakDayState::Missed:
        return QStringLiteral("missed");
    case StreakDayState::Today:
        break;
    }
    return QStringLiteral("today");
}

QString milestonesKey(const QString &coachingCode)
{
    return QStringLiteral("qv.student.milestones.") + coachingCode;
}

QList<qint64> seenMilestones(const std::optional<QString> &stored)
{
    QList<qint64> seen;
    if (!stored)
        return seen;
    for (const QString &part : stored->split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 days = part.trimmed().toLongLong(&ok);
        // Repeats are dropped as well, so "7, 30,x,7" gives 7 and 30.
        if (ok && !seen.contains(days))
            seen.append(days);
    }
    return seen;
}

MilestoneCheck checkMilestones(const MyStreak &streak, const std::optional<QString> &stored)
{
    if (streak.isLocal || streak.milestones.isEmpty())
        return {};
    const QList<qint64> seen = seenMilestones(stored);
    QList<StreakMilestone> fresh;
    for (const StreakMilestone &milestone : streak.milestones) {
        if (!seen.contains(milestone.days))
            fresh.append(milestone);
    }
    // With nothing new there is no value to store either, which spares a write.
    if (fresh.isEmpty())
        return {};
    // Starting from the stored counts keeps those that the streak no longer lists. A stored "7"
    // with milestones 7 and 30 becomes "7,30".
    QList<qint64> all = seen;
    for (const StreakMilestone &milestone : streak.milestones) {
        if (!all.contains(milestone.days))
            all.append(milestone.days);
    }
    QStringList parts;
    for (const qint64 days : all)
        parts.append(QString::number(days));
    MilestoneCheck check;
    check.store = parts.join(QLatin1Char(','));

    const QDate today = dayOf(streak.today);
    std::optional<qint64> largest;
    for (const StreakMilestone &milestone : fresh) {
        QDate reached = dayOf(milestone.reachedOn);
        // An unreadable date counts as long past, so that milestone is stored without being
        // celebrated.
        if (!reached.isValid())
            reached = QDate(1970, 1, 1);
        // With today on the 10th, a milestone reached on the 8th is 2 days old and qualifies,
        // while one from the 7th is 3 days old and doesn't. If 7 and 30 both qualify, 30 wins.
        if (reached.daysTo(today) < 3 && (!largest || milestone.days > *largest))
            largest = milestone.days;
    }
    check.celebrate = largest;
    return check;
}

QList<StreakBadge> streakBadges(const MyStreak &streak, qint64 current)
{
    QMap<qint64, StreakMilestone> reached;
    for (const StreakMilestone &milestone : streak.milestones)
        reached.insert(milestone.days, milestone);
    QList<qint64> counts{7, 30, 100};
    for (const qint64 days : reached.keys()) {
        if (!counts.contains(days))
            counts.append(days);
    }
    std::sort(counts.begin(), counts.end());
    std::optional<qint64> next = streak.nextMilestone;
    if (!next) {
        for (const qint64 days : counts) {
            if (!reached.contains(days)) {
                next = days;
                break;
            }
        }
    }
    QList<StreakBadge> badges;
    for (const qint64 days : counts) {
        StreakBadge badge;
        badge.days = days;
        badge.earned = reached.contains(days);
        if (badge.earned) {
            badge.note = BadgeNote::Reached;
            badge.reachedOn = dayOf(reached.value(days).reachedOn);
        } else if (next && *next == days) {
            badge.note = BadgeNote::ToGo;
            // For a badge of 30 and a current streak of 12 this gives 18; a streak of 35 would
            // give -5 and is raised to 1. The inner max keeps the upper bound from falling below
            // 1, since std::clamp needs ordered bounds.
            badge.toGo = std::clamp<qint64>(days - current, 1, std::max<qint64>(1, days));
        }
        badges.append(badge);
    }
    return badges;
}

} // namespace qv::home
