#pragma once

#include "api/timetable_models.h"
#include "ui/kit_language.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv::plan {

// The plan with every day key written in full ("2024-9-3" becomes
// "2024-09-03"), its today's too. Keys are ordered and matched as texts, so
// an unpadded key would sort "2024-10-01" before "2024-9-30" and never meet
// the day a tapped cell names. An unreadable key reads as 1970-01-01.
MyTimetable normalised(MyTimetable timetable);
QString normalDayKey(const QString &key);

// The month a plan opens on (its first day): the plan's today while it lies
// within the plan's days, else the first day's month before the plan, the
// last day's after it.
QDate startMonth(const MyTimetable &timetable);
// The plan's days within `month`, in order.
QStringList daysOfMonth(const MyTimetable &timetable, const QDate &month);
// The entries of one day, in plan order.
QList<PlanEntry> entriesOn(const MyTimetable &timetable, const QString &dayKey);

// The month grid: weeks begin on Sunday. `blanks` empty cells before day 1,
// then the days, in `rows` rows of seven.
struct MonthShape
{
    int blanks = 0;
    int days = 0;
    int rows = 0;
};
MonthShape monthShape(const QDate &month);

// The dot under a day cell: none without entries; green when every entry
// that is not a holiday is done; red when one is overdue on `todayKey`;
// else the first entry's kind colour. 0 for none.
quint32 dayDotColour(const QList<PlanEntry> &entries, const QString &todayKey);

// An entry's status mark.
enum class EntryMark { Done, Open, Overdue };
EntryMark entryMark(const PlanEntry &entry, const QString &todayKey);

QString kindLabel(PlanKind kind, Language language);
quint32 kindColour(PlanKind kind);
QString kindIcon(PlanKind kind);

// "January" … ("जनवरी" …); short English names are the first three letters,
// Hindi names are never shortened.
QString monthName(int month, Language language, bool shortName = false);
// "Thu, 7 Mar 2024"; Hindi with its weekday and whole month name.
QString longDate(const QDate &day, Language language);
// Sunday first: "S", "M", "T", … ("र", "सो", …).
QStringList weekdayLetters(Language language);
// What a screen reader hears of a day cell: its date and how much the plan
// holds that day ("Thu, 7 Mar 2024, 2 things planned", "…, nothing
// planned").
QString dayCellName(const QDate &day, qsizetype entries, Language language);
// "3 of 10 covered" (Hindi: the total first).
QString coveredText(qint64 done, qint64 total, Language language);
// Done over total, 0 without a total, at most 1.
double coveredFraction(qint64 done, qint64 total);

// The Today cards' entries: today's plan without holidays, the first
// `count`.
QList<TodayPlan> todayPlanShown(const QList<TodayPlan> &plan, qsizetype count = 2);
// Where the Today card leads: the timetable of the first entry's course;
// empty when there is none.
QString todayPlanRoute(const QList<TodayPlan> &plan);

// "Monday" … for "MONDAY" …; any other text as it came.
QString weekdayWord(const QString &day, Language language);

} // namespace qv::plan
