/*
 * Turns a timetable into what a calendar screen and a today card show: the month to open on, the
 * grid's shape, dot colours, status marks, labels and spoken dates. The functions keep no state;
 * each works from its arguments alone. Day keys are compared as plain text, so a timetable goes
 * through `normalised` before its days are sorted, matched or looked up here. Every text is marked
 * in place and translated when asked for, in the language passed in.
 */
#include "features/courses/timetable_rules.h"

#include "api/streak_models.h"
#include "routing/route_table.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qv::plan {

namespace {

// The context has to equal the one in the QT_TRANSLATE_NOOP marks below, since translations are
// filed by context as well as by source text.
QString timetableText(Language language, const char *source, const char *comment = nullptr)
{
    return textIn(language, "qv::Plan", source, comment);
}

// Neither is 0, which `dayDotColour` keeps for "no dot".
constexpr quint32 kGreen = 0xFF17795C;
constexpr quint32 kRed = 0xFFC4342A;

} // namespace

QString normalDayKey(const QString &key)
{
    return dayKey(planDay(key));
}

// Works on its own copy. Today's key and the entries' keys pass through the same function, so they
// stay comparable with each other.
MyTimetable normalised(MyTimetable timetable)
{
    timetable.today = normalDayKey(timetable.today);
    for (PlanEntry &entry : timetable.entries)
        entry.date = normalDayKey(entry.date);
    return timetable;
}

// Today is held within the first and last planned day: with entries from 2024-09-03 to 2024-11-20
// and today 2024-12-05, the last day is chosen and the result is 1 November 2024. A today that
// falls in a gap between entries is kept, and without entries today's own month is used.
QDate startMonth(const MyTimetable &timetable)
{
    QString chosen = timetable.today;
    if (!timetable.entries.isEmpty()) {
        QStringList dates;
        for (const PlanEntry &entry : timetable.entries)
            dates.append(entry.date);
        // Entries need not come in date order. Sorting texts gives date order only because the
        // keys are padded.
        std::sort(dates.begin(), dates.end());
        if (timetable.today < dates.first())
            chosen = dates.first();
        else if (timetable.today > dates.last())
            chosen = dates.last();
    }
    const QDate day = planDay(chosen);
    return QDate(day.year(), day.month(), 1);
}

QStringList daysOfMonth(const MyTimetable &timetable, const QDate &month)
{
    QStringList days;
    for (const auto &[key, entries] : timetable.byDay()) {
        const QDate day = planDay(key);
        // The year counts too, or September 2025 would show up in September 2024.
        if (day.year() == month.year() && day.month() == month.month())
            days.append(key);
    }
    std::sort(days.begin(), days.end());
    return days;
}

// The match is exact text, so `dayKey` must be in the padded form. A day without entries gives an
// empty list.
QList<PlanEntry> entriesOn(const MyTimetable &timetable, const QString &dayKey)
{
    QList<PlanEntry> entries;
    for (const PlanEntry &entry : timetable.entries) {
        if (entry.date == dayKey)
            entries.append(entry);
    }
    return entries;
}

MonthShape monthShape(const QDate &month)
{
    const QDate first(month.year(), month.month(), 1);
    MonthShape shape;
    // Qt counts Monday as 1 and Sunday as 7; the remainder turns Sunday into 0, the first column.
    shape.blanks = first.dayOfWeek() % 7;
    shape.days = first.daysInMonth();
    // Adding 6 rounds up to whole weeks. March 2024 starts on a Friday: 5 blanks and 31 days make
    // 36 cells, and 42 / 7 gives 6 rows.
    shape.rows = (shape.blanks + shape.days + 6) / 7;
    return shape;
}

quint32 dayDotColour(const QList<PlanEntry> &entries, const QString &todayKey)
{
    // Has to come first: `all_of` is true for an empty list, which would give an empty day a green
    // dot, and `first()` below needs an entry.
    if (entries.isEmpty())
        return 0;
    // A day that holds nothing but holidays passes this test, so it is green and not the holiday
    // colour.
    const bool allDone = std::all_of(entries.cbegin(), entries.cend(),
        [](const PlanEntry &entry) { return entry.kind == PlanKind::Holiday || entry.done; });
    if (allDone)
        return kGreen;
    const bool overdue = std::any_of(entries.cbegin(), entries.cend(),
        [&todayKey](const PlanEntry &entry) { return entry.overdue(todayKey); });
    if (overdue)
        return kRed;
    // The first in list order, done or not: a finished class followed by an open test shows the
    // class colour.
    return kindColour(entries.first().kind);
}

// Done is tested first, so a finished entry is never marked overdue. Holidays have no special case
// here, unlike in the day's dot.
EntryMark entryMark(const PlanEntry &entry, const QString &todayKey)
{
    if (entry.done)
        return EntryMark::Done;
    return entry.overdue(todayKey) ? EntryMark::Overdue : EntryMark::Open;
}

QString kindLabel(PlanKind kind, Language language)
{
    // Without a default case the compiler can warn when a new kind is not handled. Holiday leaves
    // the switch and takes the return below it, so every path returns a label.
    switch (kind) {
    case PlanKind::ClassDay:
        return timetableText(language, QT_TRANSLATE_NOOP("qv::Plan", "Class"));
    case PlanKind::Test:
        return timetableText(language, QT_TRANSLATE_NOOP("qv::Plan", "Test"));
    case PlanKind::Revision:
        return timetableText(language, QT_TRANSLATE_NOOP("qv::Plan", "Revision"));
    case PlanKind::Holiday:
        break;
    }
    return timetableText(language, QT_TRANSLATE_NOOP("qv::Plan", "Holiday"));
}

quint32 kindColour(PlanKind kind)
{
    switch (kind) {
    case PlanKind::ClassDay:
        return 0xFF6A5ACD;
    case PlanKind::Test:
        return 0xFFFF7E6B;
    case PlanKind::Revision:
        return 0xFF1B9BC0;
    case PlanKind::Holiday:
        break;
    }
    // Reached by Holiday through the break above.
    return 0xFFF4B740;
}

QString kindIcon(PlanKind kind)
{
    switch (kind) {
    case PlanKind::ClassDay:
        return u"menu_book_rounded"_s;
    case PlanKind::Test:
        return u"quiz_rounded"_s;
    case PlanKind::Revision:
        return u"replay_rounded"_s;
    case PlanKind::Holiday:
        break;
    }
    return u"wb_sunny_rounded"_s;
}

QString monthName(int month, Language language, bool shortName)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("qv::Plan", "January"),
        QT_TRANSLATE_NOOP("qv::Plan", "February"),
        QT_TRANSLATE_NOOP("qv::Plan", "March"),
        QT_TRANSLATE_NOOP("qv::Plan", "April"),
        QT_TRANSLATE_NOOP("qv::Plan", "May"),
        QT_TRANSLATE_NOOP("qv::Plan", "June"),
        QT_TRANSLATE_NOOP("qv::Plan", "July"),
        QT_TRANSLATE_NOOP("qv::Plan", "August"),
        QT_TRANSLATE_NOOP("qv::Plan", "September"),
        QT_TRANSLATE_NOOP("qv::Plan", "October"),
        QT_TRANSLATE_NOOP("qv::Plan", "November"),
        QT_TRANSLATE_NOOP("qv::Plan", "December"),
    };
    // Guards the array index. It also covers an invalid QDate, whose month is 0.
    if (month < 1 || month > 12)
        return {};
    const QString name = timetableText(language, names[month - 1]);
    // Cut after the lookup: "September" becomes "Sep", while "May" stays whole.
    return language == Language::English && shortName ? name.left(3) : name;
}

QString longDate(const QDate &day, Language language)
{
    static const char *const weekdays[] = {
        QT_TRANSLATE_NOOP("qv::Plan", "Mon"),
        QT_TRANSLATE_NOOP("qv::Plan", "Tue"),
        QT_TRANSLATE_NOOP("qv::Plan", "Wed"),
        QT_TRANSLATE_NOOP("qv::Plan", "Thu"),
        QT_TRANSLATE_NOOP("qv::Plan", "Fri"),
        QT_TRANSLATE_NOOP("qv::Plan", "Sat"),
        QT_TRANSLATE_NOOP("qv::Plan", "Sun"),
    };
    // An invalid date has weekday 0, which would index the array at -1 below.
    if (!day.isValid())
        return {};
    // Monday is 1 in Qt and sits at index 0: 7 March 2024 is a Thursday, weekday 4, so index 3
    // gives "Thu".
    return timetableText(language, weekdays[day.dayOfWeek() - 1]) + u", "_s + QString::number(day.day())
        + u' ' + monthName(day.month(), language, true) + u' ' + QString::number(day.year());
}

// The order matches the blanks of `monthShape`: with 5 blanks, day 1 stands under the letter at
// index 5, "F".
QStringList weekdayLetters(Language language)
{
    // The same letter stands for two days in English, not in Hindi: each
    // letter is told apart by its day.
    static const SourceText letters[] = {
        QT_TRANSLATE_NOOP3("qv::Plan", "S", "weekday letter, Sunday"),
        QT_TRANSLATE_NOOP3("qv::Plan", "M", "weekday letter, Monday"),
        QT_TRANSLATE_NOOP3("qv::Plan", "T", "weekday letter, Tuesday"),
        QT_TRANSLATE_NOOP3("qv::Plan", "W", "weekday letter, Wednesday"),
        QT_TRANSLATE_NOOP3("qv::Plan", "T", "weekday letter, Thursday"),
        QT_TRANSLATE_NOOP3("qv::Plan", "F", "weekday letter, Friday"),
        QT_TRANSLATE_NOOP3("qv::Plan", "S", "weekday letter, Saturday"),
    };
    QStringList result;
    for (const SourceText &letter : letters)
        result.append(timetableText(language, letter.text, letter.comment));
    return result;
}

QString dayCellName(const QDate &day, qsizetype entries, Language language)
{
    // Counted by hand: Hindi's plural rule files 0 under "one".
    if (entries <= 0)
        return timetableText(language, QT_TRANSLATE_NOOP("qv::Plan", "%1, nothing planned"))
            .arg(longDate(day, language));
    if (entries == 1)
        return timetableText(language, QT_TRANSLATE_NOOP("qv::Plan", "%1, 1 thing planned"))
            .arg(longDate(day, language));
    return timetableText(language, QT_TRANSLATE_NOOP("qv::Plan", "%1, %2 things planned"))
        .arg(longDate(day, language))
        .arg(entries);
}

QString coveredText(qint64 done, qint64 total, Language language)
{
    // `done` is %1 and `total` is %2 wherever a translation places them, so the word order can
    // change without touching the calls.
    return timetableText(language, QT_TRANSLATE_NOOP("qv::Plan", "%1 of %2 covered")).arg(done).arg(total);
}

double coveredFraction(qint64 done, qint64 total)
{
    if (total <= 0)
        return 0;
    // Converted before dividing, as 3 / 10 in whole numbers would be 0. Counts out of step stay in
    // range: 12 of 10 gives 1.
    return std::clamp(double(done) / double(total), 0.0, 1.0);
}

// Holidays are dropped before the cut so that they take no place: holiday, class, test with a
// count of 2 gives the class and the test. A shorter list comes back whole.
QList<TodayPlan> todayPlanShown(const QList<TodayPlan> &plan, qsizetype count)
{
    QList<TodayPlan> shown;
    for (const TodayPlan &entry : plan) {
        if (entry.kind != PlanKind::Holiday)
            shown.append(entry);
    }
    return shown.mid(0, count);
}

QString todayPlanRoute(const QList<TodayPlan> &plan)
{
    const QList<TodayPlan> shown = todayPlanShown(plan);
    if (shown.isEmpty())
        return {};
    // The first entry that is not a holiday decides, so a holiday at the head of the plan does not
    // choose the course.
    return pathFor(u"/course/:courseId/timetable"_s, {{u"courseId"_s, shown.first().courseId}});
}

QString weekdayWord(const QString &day, Language language)
{
    static const char *const days[] = {
        QT_TRANSLATE_NOOP("qv::Plan", "Monday"),
        QT_TRANSLATE_NOOP("qv::Plan", "Tuesday"),
        QT_TRANSLATE_NOOP("qv::Plan", "Wednesday"),
        QT_TRANSLATE_NOOP("qv::Plan", "Thursday"),
        QT_TRANSLATE_NOOP("qv::Plan", "Friday"),
        QT_TRANSLATE_NOOP("qv::Plan", "Saturday"),
        QT_TRANSLATE_NOOP("qv::Plan", "Sunday"),
    };
    for (const char *name : days) {
        // Only the full English name in capitals matches; "MON" or "monday" falls through and
        // comes back untranslated.
        if (day == QString::fromLatin1(name).toUpper())
            return timetableText(language, name);
    }
    return day;
}

} // namespace qv::plan
