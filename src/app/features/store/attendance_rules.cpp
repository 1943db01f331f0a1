/*
 * Stateless rules that turn attendance entries, marks and dates into what the calendar and the
 * class rows show. Marks are sorted by attendanceMarkOf, so the ranking, the row looks and the day
 * looks agree on which marks are known. Texts and names follow the language passed in. Colours
 * leave as ARGB numbers, and the caller makes its own colour type from them.
 */
#include "features/store/attendance_rules.h"

#include "features/store/record_days.h"

#include <QLocale>
#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The context must stay the same as in the QT_TRANSLATE_NOOP marks below, since translations are
// looked up by context and source text together.
QString attendanceText(Language language, const char *source)
{
    return textIn(language, "qv::Attendance", source);
}

// Only the order of the ranks counts. Present and unknown marks share 0, so neither replaces the
// other on a day.
int attendanceRank(const QString &mark)
{
    switch (attendanceMarkOf(mark)) {
    case AttendanceMark::Absent:
        return 2;
    case AttendanceMark::Late:
        return 1;
    default:
        return 0;
    }
}

QLocale attendanceLocale(Language language)
{
    return language == Language::Hindi ? QLocale(QLocale::Hindi, QLocale::India)
                                       : QLocale(QLocale::English, QLocale::UnitedStates);
}

// ARGB with the alpha of `opacity` over an opaque colour.
quint32 attendanceTint(quint32 color, double opacity)
{
    // The mask drops the colour's own alpha, which would otherwise keep the result opaque. For
    // 0.14 the alpha is 35.7, rounded to 36 (0x24), so 0xFF1FA67A becomes 0x241FA67A.
    return (quint32(qRound(opacity * 255)) << 24) | (color & 0x00FFFFFF);
}

} // namespace

AttendanceMark attendanceMarkOf(const QString &mark)
{
    if (mark == "PRESENT"_L1)
        return AttendanceMark::Present;
    if (mark == "LATE"_L1)
        return AttendanceMark::Late;
    if (mark == "ABSENT"_L1)
        return AttendanceMark::Absent;
    return AttendanceMark::Other;
}

QMap<int, QString> attendanceMonthMarks(const QList<AttendanceEntry> &entries, int year, int month)
{
    QMap<int, QString> marks;
    for (const AttendanceEntry &entry : entries) {
        const std::optional<QDate> day = recordDayOf(entry.date);
        if (!day || day->year() != year || day->month() != month)
            continue;
        const auto held = marks.constFind(day->day());
        // The comparison is strict so that an equal mark does not replace the held one: LATE,
        // ABSENT, LATE on one day ends as ABSENT, set by the second entry and kept at the third.
        if (held == marks.cend() || attendanceRank(entry.mark) > attendanceRank(*held))
            marks.insert(day->day(), entry.mark);
    }
    return marks;
}

int attendanceLeadingBlanks(const QDate &firstOfMonth)
{
    // Qt numbers Monday 1 to Sunday 7, so a Wednesday gives 3 - 1 = 2. An invalid date has day 0
    // and would give -1, so the date must be valid.
    return firstOfMonth.dayOfWeek() - 1;
}

QDate attendancePreviousMonth(const QDate &month)
{
    // Starting from day 1 makes the result the first of a month for any day passed in: 31 March
    // 2026 gives 1 February 2026. The year carries over too, from January 2026 to December 2025.
    return QDate(month.year(), month.month(), 1).addMonths(-1);
}

QDate attendanceNextMonth(const QDate &month)
{
    return QDate(month.year(), month.month(), 1).addMonths(1);
}

bool attendanceCanGoForward(const QDate &month, const QDate &today)
{
    // This tests for a different month, not an earlier one. It relies on the calendar opening at
    // the month of today and moving one month a step, so paging forward meets that month and stops
    // there.
    return month.year() != today.year() || month.month() != today.month();
}

QString attendanceMonthTitle(const QDate &month, Language language)
{
    const QLocale locale = attendanceLocale(language);
    return locale.standaloneMonthName(month.month(), QLocale::LongFormat) + u' '
        + QString::number(month.year());
}

QStringList attendanceWeekdayLetters(Language language)
{
    const QLocale locale = attendanceLocale(language);
    QStringList letters;
    for (int weekday = Qt::Monday; weekday <= Qt::Sunday; ++weekday) {
        const QString name = locale.standaloneDayName(weekday, QLocale::ShortFormat);
        // One grapheme: a Devanagari letter keeps its vowel sign.
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
        // The boundary is -1 when there is none to move to, as in an empty name; the name is then
        // taken whole.
        const qsizetype end = graphemes.toNextBoundary();
        letters.append(name.left(end > 0 ? end : name.size()));
    }
    return letters;
}

QList<AttendanceEntry> attendanceShownRows(const QList<AttendanceEntry> &recent)
{
    return recent.mid(0, 20);
}

QString attendanceRowTitle(const AttendanceEntry &entry)
{
    // A subject that is set wins even when its text is empty; only an absent one falls through to
    // the label.
    if (entry.subject)
        return *entry.subject;
    if (entry.label)
        return *entry.label;
    return entry.batchName;
}

AttendanceRowLook attendanceRowLook(const QString &mark, Language language)
{
    switch (attendanceMarkOf(mark)) {
    case AttendanceMark::Absent:
        return {
            attendanceText(language, QT_TRANSLATE_NOOP("qv::Attendance", "Absent")), 0xFFFF7E6B, u"close"_s};
    case AttendanceMark::Late:
        return {
            attendanceText(language, QT_TRANSLATE_NOOP("qv::Attendance", "Late")), 0xFFE29B1E, u"schedule"_s};
    case AttendanceMark::Present:
        return {
            attendanceText(language, QT_TRANSLATE_NOOP("qv::Attendance", "Present")), 0xFF1FA67A, u"check"_s};
    case AttendanceMark::Other:
        break;
    }
    // A mark this app does not know is not a presence: it reads as sent, in
    // the grey of an unfilled calendar day.
    const QString sent = mark.trimmed();
    // " EXCUSED " reads as "EXCUSED" in either language, while a mark of spaces alone gets the
    // translated "Marked".
    return {sent.isEmpty() ? attendanceText(language, QT_TRANSLATE_NOOP("qv::Attendance", "Marked")) : sent,
        0xFF6D6A7B, u"help_outline"_s};
}

AttendanceDayLook attendanceDayLook(const std::optional<QString> &mark)
{
    if (!mark)
        return {0, 0xFF6D6A7B, false};
    switch (attendanceMarkOf(*mark)) {
    case AttendanceMark::Present:
        return {attendanceTint(0xFF1FA67A, 0.14), 0xFF17795C, true};
    case AttendanceMark::Late:
        return {attendanceTint(0xFFF4B740, 0.20), 0xFF8A5A08, true};
    case AttendanceMark::Absent:
        return {attendanceTint(0xFFFF7E6B, 0.18), 0xFFC4342A, true};
    case AttendanceMark::Other:
        break;
    }
    // The colours match those of a day without an entry, so marked alone shows that a class was
    // recorded.
    return {0, 0xFF6D6A7B, true};
}

} // namespace qv
