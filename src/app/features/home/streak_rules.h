#pragma once

#include "api/streak_models.h"
#include "usage/study_log.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The study streak card, its sheet and the milestone celebration: the
// figures every screen shows, the hint and freeze lines, the day strip, the
// milestones already celebrated and the badges.
namespace qv::home {

// The streak the screens show and today's figures of it.
struct StreakNow
{
    MyStreak streak;
    StreakToday shown;
};

// The one way every screen turns the streak into figures: the server's
// streak when there is one, else the one built from the local log at `now`;
// today's study (`studyToday`: day key and seconds, as the screen time
// counts them) taken in by MyStreak::shown, which takes the larger of the
// server's minutes and the counted ones, so reading it again (every tick)
// never adds the same time twice.
StreakNow streakNow(const std::optional<MyStreak> &server, const StudyLog &log, const QDateTime &now,
    const std::pair<QString, qint64> &studyToday);

enum class StreakHint { GoalMet, LocalMore, StartStreak, KeepStreak };
// The hint under the streak line and the minutes it asks for (never below 0).
struct StreakHintLine
{
    StreakHint kind = StreakHint::LocalMore;
    qint64 minutes = 0;
};
StreakHintLine streakHint(const StreakNow &now);

enum class FreezeLine { None, Ready, Used };
// Only a server streak that runs (current above 0) and whose today is not
// done has a freeze line.
FreezeLine freezeLine(const StreakNow &now);

// The ring's share: minutes over the goal, 0 with no goal, within 0..1.
double streakShare(const StreakToday &shown);

// One dot of the day row.
struct StripDay
{
    QString day;
    StreakDayState state = StreakDayState::None;
    bool isToday = false;
};
// The newest seven days; today shows done when today is done, else today,
// whatever the server said for it.
QList<StripDay> streakStrip(const MyStreak &streak, bool todayDone);
// "none", "done", "frozen", "missed", "today".
QString dayStateName(StreakDayState state);

// The stored key of the milestones already celebrated for one coaching.
QString milestonesKey(const QString &coachingCode);
// The day counts of a stored value, in its order; empty and unreadable parts
// are left out.
QList<qint64> seenMilestones(const std::optional<QString> &stored);

// What one milestone check does: the value to store (none: write nothing)
// and the one milestone to celebrate (none: no dialog).
struct MilestoneCheck
{
    std::optional<QString> store;
    std::optional<qint64> celebrate;
};
// Nothing for a local streak or one without milestones. New milestones are
// those not stored yet; all of the streak's are then stored (stored ones
// first, no repeats); of the new ones reached less than 3 days before the
// streak's today, the largest is celebrated.
MilestoneCheck checkMilestones(const MyStreak &streak, const std::optional<QString> &stored);

enum class BadgeNote { Reached, ToGo, Locked };
struct StreakBadge
{
    qint64 days = 0;
    bool earned = false;
    BadgeNote note = BadgeNote::Locked;
    // Days to go (BadgeNote::ToGo), within 1 and `days`.
    qint64 toGo = 0;
    // The day it was reached (BadgeNote::Reached).
    QDate reachedOn;
};
// 7, 30, 100 and every reached day count, ascending; the next one (the
// backend's, else the smallest not reached) tells its days to go, measured
// from `current`; the other unreached ones are locked.
QList<StreakBadge> streakBadges(const MyStreak &streak, qint64 current);

} // namespace qv::home
