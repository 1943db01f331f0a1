#pragma once

#include "api/assignment_models.h"
#include "api/live_models.h"
#include "api/note_models.h"
#include "api/store_models.h"
#include "api/streak_models.h"
#include "api/test_models.h"
#include "ui/kit_language.h"
#include "usage/study_log.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace qv::home {

// ---- The study streak ----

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

// ---- The live hero banner ----

// "04:09" under an hour, else "1:02:03" (26 hours: "26:00:00"); negative
// durations count as 0, parts of a second are dropped.
QString liveCountdown(qint64 milliseconds);

enum class LiveDay { Today, Tomorrow, Later };
// By calendar days from now's date to the start's; a past day is today.
LiveDay liveDay(const QDateTime &startsAt, const QDateTime &now);
// "Live at 5:30 PM", "Live tomorrow at ...", "Live on Wed, Mar 5 at ...".
QString liveHeroWhen(const QDateTime &startsAt, const QDateTime &now, Language language);

// When the banner asks the live classes again.
struct LiveRefresh
{
    enum class Kind { None, Every, Once };
    Kind kind = Kind::None;
    qint64 milliseconds = 0;
    // The wait was cut to the longest single wait: when it ends, plan again
    // rather than ask.
    bool planAgain = false;
};
// The longest single wait; a timer's interval is an int of milliseconds,
// so a class weeks away is waited for in steps.
constexpr qint64 longestLiveWait = 60 * 60 * 1000;
// None without classes; the first class on air: every 60 s; started but not
// on air: every 20 s; else once at its start.
LiveRefresh liveRefresh(const QList<MyLiveClass> &classes, const QDateTime &now);

// ---- Exams ----

// "Today" below 1 day, "Tomorrow" at 1, else "{n} days left".
QString examWhen(qint64 daysLeft, Language language);
// Today, tomorrow or past.
bool examSoon(qint64 daysLeft);
// The number the desktop card shows: never below 0.
qint64 examDaysShown(qint64 daysLeft);
// `examWhen` with the first occurrence of the day count's digits taken out
// ("days left"), trimmed; for a past exam the text of today.
QString examWhenWords(qint64 daysLeft, Language language);
// Only an https address is opened.
bool examLinkOpens(const QString &link);

// ---- Teacher feedback ----

// The criteria as the sheet lists them: the round's own order without
// "OVERALL", then "OVERALL" when the round names it.
QStringList feedbackCriteria(const QStringList &criteria);
// "Explains clearly", "Answers doubts", "Punctual", else "Overall".
QString feedbackLabel(const QString &code, Language language);
// The comment as sent: trimmed, none when nothing is left.
std::optional<QString> feedbackComment(const QString &text);

// ---- Home banners ----

// The page after `current` of `count`, from the last back to the first.
int nextBannerPage(int current, int count);

// ---- The desktop Today pane ----

// The side column: 340 wide from 1100 of available width, else 300.
int deskSideWidth(double available);

enum class TodoKind { InProgress, ClosingSoon, Assignment, Test, Fee };
struct TodoRow
{
    TodoKind kind = TodoKind::Test;
    // The test or assignment.
    QString id;
    QString title;
    // Closing time, due time or the fee's due date.
    QDateTime when;
    qint64 questions = 0;
    // The fee row.
    bool overdue = false;
    double amount = 0;
    QString courseTitle;
};
// Tests in progress, startable tests closing soon, the three earliest
// assignments due soon, three other startable tests, the fee row.
QList<TodoRow> todoRows(const QList<MyTest> &tests, const QList<MyAssignment> &assignments,
    const std::optional<StudentAccount> &account, const QDateTime &now);

} // namespace qv::home
