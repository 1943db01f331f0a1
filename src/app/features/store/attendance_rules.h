#pragma once

#include "api/attendance_models.h"
#include "ui/kit_language.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The attendance screen's rules: which mark a calendar day shows, how the
// month grid starts, how the month pages, and how a class row reads.
namespace qv {

// The marks a teacher can give, and every other text the backend may send.
enum class AttendanceMark { Present, Late, Absent, Other };

// Exact comparison: "present" in lower case is another mark.
AttendanceMark attendanceMarkOf(const QString &mark);

// The marks of the days of one month, by day of the month: entries of other
// months and undated ones are left out; a day with several classes shows its
// worst mark ("ABSENT" over "LATE" over any other), the first one among
// equals.
QMap<int, QString> attendanceMonthMarks(const QList<AttendanceEntry> &entries, int year, int month);

// The empty cells before day 1 in a Monday-first week: 0 for a month that
// begins on a Monday, 6 for one that begins on a Sunday.
int attendanceLeadingBlanks(const QDate &firstOfMonth);

// The first days of the neighbouring months.
QDate attendancePreviousMonth(const QDate &month);
QDate attendanceNextMonth(const QDate &month);
// Paging forward stops at the month of `today`.
bool attendanceCanGoForward(const QDate &month, const QDate &today);

// "January 2026" in the language.
QString attendanceMonthTitle(const QDate &month, Language language);
// Monday to Sunday, each the first letter of the short weekday name.
QStringList attendanceWeekdayLetters(Language language);

// The recent classes shown as rows: the first twenty, in the backend's order.
QList<AttendanceEntry> attendanceShownRows(const QList<AttendanceEntry> &recent);

// A class row's title: the subject, else the label, else the batch name.
QString attendanceRowTitle(const AttendanceEntry &entry);

// How a class row shows its mark.
struct AttendanceRowLook
{
    // "Present", "Late", "Absent"; another mark as the backend sent it, or
    // "Marked" when it sent a blank one.
    QString label;
    quint32 color = 0;
    QString icon;

    bool operator==(const AttendanceRowLook &) const = default;
};
AttendanceRowLook attendanceRowLook(const QString &mark, Language language);

// How a calendar day shows its mark (ARGB): the fill (fully transparent for
// no fill) and the number's colour; `marked` sets the number bold, also for
// a mark without a fill.
struct AttendanceDayLook
{
    quint32 fill = 0;
    quint32 number = 0;
    bool marked = false;

    bool operator==(const AttendanceDayLook &) const = default;
};
AttendanceDayLook attendanceDayLook(const std::optional<QString> &mark);

} // namespace qv
