#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace qv {

// The app's day key of a local calendar day: the year without leading
// zeros, "-", the month and the day in two digits ("2024-03-07",
// "987-11-05"). Read back with dayOf().
QString dayKey(const QDate &day);

enum class StreakDayState { None, Done, Frozen, Missed, Today };

// One day of the streak calendar.
struct StreakDay
{
    // A day key.
    QString day;
    StreakDayState state = StreakDayState::None;

    static StreakDay fromJson(const QJsonObject &json);
};

// A streak length the student has reached.
struct StreakMilestone
{
    qint64 days = 0;
    QString reachedOn;

    static StreakMilestone fromJson(const QJsonObject &json);
};

// Today's figures as the streak card shows them.
struct StreakToday
{
    qint64 minutes = 0;
    qint64 goalMinutes = 0;
    bool done = false;
    qint64 current = 0;

    friend bool operator==(const StreakToday &, const StreakToday &) = default;
};

// What the local study log knows, for a streak built on this machine when
// the backend keeps none.
struct LocalStudy
{
    // Minutes studied on the present day.
    qint64 todayMinutes = 0;
    // Study days in a row up to now.
    qint64 current = 0;
    // The daily goal in minutes.
    qint64 goalMinutes = 30;
    // Minutes of the seven days ending today, oldest first.
    QList<qint64> week;
};

// The student's daily-goal streak.
struct MyStreak
{
    // Days in a row with the goal met.
    qint64 current = 0;
    qint64 best = 0;
    // Today's goal.
    qint64 goalMinutes = 30;
    // The goal is the student's own rather than the coaching's.
    bool ownGoal = false;
    qint64 coachingGoalMinutes = 30;
    qint64 todayMinutes = 0;
    bool todayDone = false;
    bool freezeAvailable = false;
    // The evening reminder.
    bool reminderOn = false;
    QList<StreakDay> days;
    QList<StreakMilestone> milestones;
    std::optional<qint64> nextMilestone;
    QList<qint64> goalChoices;
    // The backend's present day as a day key.
    QString today;
    // Built from the local study log rather than read from the backend.
    bool isLocal = false;

    static QList<qint64> defaultGoalChoices();

    // Today's figures, with the study counted since the last fetch
    // (`studySeconds` on the day `dayKey`) taken in at once.
    StreakToday shown(const QString &dayKey, qint64 studySeconds) const;

    static MyStreak fromJson(const QJsonObject &json);
    // `today` stands in for the present local day when the answer has none.
    static MyStreak fromJson(const QJsonObject &json, const QDate &today);
    // A streak from the local study log, its calendar the seven days ending
    // on `now`'s day (stepped by calendar days, so a change of clocks skips
    // none).
    static MyStreak local(const LocalStudy &log, const QDateTime &now);
};

// An exam the student counts down to.
struct MyExam
{
    QString id;
    QString name;
    // The exam's day key.
    QString date;
    qint64 daysLeft = 0;
    // Added by the student rather than the coaching.
    bool personal = false;
    std::optional<QString> courseTitle;
    std::optional<QString> link;
    std::optional<QString> notice;
    // The day key on which the countdown began.
    QString startedOn;

    // How far the countdown has run, 0 to 1: 1 when it spans under a day.
    double progress() const;

    static MyExam fromJson(const QJsonObject &json);
};

} // namespace qv
