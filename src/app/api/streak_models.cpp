/*
 * Reads streaks and exam countdowns from JSON, and can build a streak from the local study log
 * instead. Both kinds of streak end up in the same MyStreak, with isLocal telling them apart.
 * shown() uses that mark to decide whether fresh study time still has to be merged into today's
 * figures. Days travel as text keys made by dayKey, and are compared as text.
 */
#include "api/streak_models.h"

#include "api/checked_math.h"
#include "api/model_reading.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// An absent or null field gives the default choices, but a wrong type or an item that is no whole
// number is an error. An empty list is accepted and stays empty.
QList<qint64> goalChoicesOf(const QJsonObject &json)
{
    const QJsonValue value = json.value(u"goalChoices");
    if (value.isNull() || value.isUndefined())
        return MyStreak::defaultGoalChoices();
    if (!value.isArray())
        read::fail(u"goalChoices", "a list");
    QList<qint64> choices;
    for (const QJsonValue &item : value.toArray()) {
        const std::optional<qint64> minutes = read::wholeNumber(item);
        // The dereference below relies on read::fail not returning.
        if (!minutes)
            read::fail(u"goalChoices", "a list of numbers in the 64-bit range");
        choices.append(*minutes);
    }
    return choices;
}

} // namespace

QString dayKey(const QDate &day)
{
    // shown() compares keys as plain text, so the zero padding has to match the keys the backend
    // sends.
    return u"%1-%2-%3"_s.arg(day.year())
        .arg(day.month(), 2, 10, QChar(u'0'))
        .arg(day.day(), 2, 10, QChar(u'0'));
}

StreakDay StreakDay::fromJson(const QJsonObject &json)
{
    StreakDay day;
    day.day = read::text(json, u"day");
    day.state = read::exactEnum(json, u"state",
        {{u"DONE", StreakDayState::Done}, {u"FROZEN", StreakDayState::Frozen},
            {u"MISSED", StreakDayState::Missed}, {u"TODAY", StreakDayState::Today}},
        StreakDayState::None);
    // The day's minutes, test mark and goal are read but not kept.
    read::count(json, u"minutes");
    read::flag(json, u"testSubmitted");
    read::count(json, u"goalMinutes");
    return day;
}

StreakMilestone StreakMilestone::fromJson(const QJsonObject &json)
{
    return StreakMilestone{read::count(json, u"days"), read::text(json, u"reachedOn")};
}

QList<qint64> MyStreak::defaultGoalChoices()
{
    return {15, 30, 45, 60, 90};
}

MyStreak MyStreak::fromJson(const QJsonObject &json)
{
    return fromJson(json, QDate::currentDate());
}

MyStreak MyStreak::fromJson(const QJsonObject &json, const QDate &today)
{
    MyStreak streak;
    streak.current = read::count(json, u"current");
    streak.best = read::count(json, u"best");
    streak.goalMinutes = read::count(json, u"goalMinutes", 30);
    streak.ownGoal = read::flag(json, u"ownGoal");
    streak.coachingGoalMinutes = read::count(json, u"coachingGoalMinutes", 30);
    streak.todayMinutes = read::count(json, u"todayMinutes");
    streak.todayDone = read::flag(json, u"todayDone");
    streak.freezeAvailable = read::flag(json, u"freezeAvailable");
    streak.reminderOn = read::flag(json, u"reminderOn");
    streak.days = read::strictRecordList<StreakDay>(json, u"days");
    streak.milestones = read::strictRecordList<StreakMilestone>(json, u"milestones");
    streak.nextMilestone = read::optCount(json, u"nextMilestone");
    streak.goalChoices = goalChoicesOf(json);
    // The local day is used only when the answer names none, as the backend's day may differ from
    // this machine's.
    streak.today = read::optText(json, u"today").value_or(dayKey(today));
    return streak;
}

MyStreak MyStreak::local(const LocalStudy &log, const QDateTime &now)
{
    MyStreak streak;
    streak.todayMinutes = log.todayMinutes;
    streak.current = log.current;
    streak.goalMinutes = log.goalMinutes;
    // Without the first test a goal of 0 would count as met with no study at all.
    streak.todayDone = streak.goalMinutes >= 1 && streak.todayMinutes >= streak.goalMinutes;
    const QDate today = now.date();
    // The last entry is today: with seven entries, index 0 lies six days back and index 6 is
    // today. An empty log gives no days.
    const qsizetype count = log.week.size();
    for (qsizetype i = 0; i < count; ++i) {
        StreakDay day;
        // Calendar days, not 24-hour steps: a day with a clock change is
        // neither skipped nor counted twice.
        day.day = dayKey(today.addDays(i - (count - 1)));
        // Today keeps its own state even when the goal is met. Earlier days are Done from one
        // minute on, whatever the goal.
        if (i == count - 1)
            day.state = StreakDayState::Today;
        else
            day.state = log.week[i] < 1 ? StreakDayState::Missed : StreakDayState::Done;
        streak.days.append(day);
    }
    streak.goalChoices = defaultGoalChoices();
    streak.today = dayKey(today);
    // Makes shown() return the figures above as they are, without merging study time again.
    streak.isLocal = true;
    return streak;
}

// With 20 minutes fetched, a goal of 30, a streak of 4 and 1900 seconds counted today, it shows 31
// minutes, done, and a streak of 5.
StreakToday MyStreak::shown(const QString &dayKey, qint64 studySeconds) const
{
    if (isLocal)
        return StreakToday{todayMinutes, goalMinutes, todayDone, current};
    // Seconds counted on another day add nothing, and a started minute is dropped: 179 seconds
    // give 2.
    const qint64 counted = dayKey == today ? studySeconds / 60 : 0;
    // The larger figure, not the sum, because both can cover the same study.
    const qint64 minutes = std::max(todayMinutes, counted);
    // The streak grows only when the goal is met by the local count; with todayDone already set,
    // current is left as it is.
    const bool newlyDone = !todayDone && goalMinutes >= 1 && minutes >= goalMinutes;
    return StreakToday{
        minutes, goalMinutes, todayDone || newlyDone, newlyDone ? saturatingAdd(current, 1) : current};
}

double MyExam::progress() const
{
    // Whole calendar days, every one counted as 24 hours.
    const qint64 total = dayOf(startedOn).daysTo(dayOf(date));
    // Also keeps the division below from dividing by zero.
    if (total < 1)
        return 1;
    // A countdown of 40 days with 10 left gives 30 / 40, or 0.75. The clamp holds the result at 0
    // when more days are left than the span has, and at 1 when daysLeft is negative.
    return std::clamp(double(saturatingSub(total, daysLeft)) / double(total), 0.0, 1.0);
}

MyExam MyExam::fromJson(const QJsonObject &json)
{
    MyExam exam;
    exam.id = read::requiredText(json, u"id");
    exam.name = read::text(json, u"name");
    exam.date = read::text(json, u"date");
    exam.daysLeft = read::count(json, u"daysLeft");
    exam.personal = read::flag(json, u"personal");
    // Read but not kept; only the course title is stored.
    read::optText(json, u"courseId");
    exam.courseTitle = read::optText(json, u"courseTitle");
    exam.link = read::optText(json, u"link");
    exam.notice = read::optText(json, u"notice");
    exam.startedOn = read::text(json, u"startedOn");
    return exam;
}

} // namespace qv
