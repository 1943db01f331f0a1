/*
 * Checks the attendance rules as functions from entries to values, mostly with tables of cases.
 * Entries carry date and mark as text; attendanceMonthMarks places them on days and keeps one mark
 * per day, and the look functions turn a mark into label, colour and icon. Month, today's date and
 * language are passed in, so the results do not depend on the day the tests run. The recurring
 * edge case is a mark outside PRESENT, LATE and ABSENT, which must stay visible without counting
 * as one of them.
 */
#include "features/store/attendance_rules.h"
#include "features/store/record_days.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Label and subject stay unset, which the title test at the end relies on.
AttendanceEntry attendanceRulesEntry(const QString &date, const QString &mark)
{
    AttendanceEntry entry;
    entry.batchName = u"Batch A"_s;
    entry.date = date;
    entry.mark = mark;
    return entry;
}

TEST(AttendanceTotal, AttendedIsPresentAndLateOfTheClassesRoundedHalfAway)
{
    // The first row has 8 classes with 2 and 1 attended: 3 / 8 is 37.5 and gives 38. The second
    // has 1 / 8, or 12.5, and gives 13, where rounding half to even would give 12. The last number
    // of a row is the batch's own percent and must not matter, as the 99 shows. No classes or no
    // batches give 0 instead of a division by zero.
    const struct
    {
        QList<AttendanceSummary> batches;
        qint64 percent;
    } cases[] = {
        {{{8, 2, 1, 5, 99}}, 38},
        {{{8, 1, 0, 7, 0}}, 13},
        // Summed over batches; the batches' own percents are not used.
        {{{4, 1, 1, 2, 100}, {4, 1, 0, 3, 100}}, 38},
        {{{0, 0, 0, 0, 50}}, 0},
        {{}, 0},
    };
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    for (const auto &c : cases)
        EXPECT_EQ((MyAttendance{c.batches, {}}.total().percent), c.percent) << c.batches.size();
}

TEST(AttendanceCalendar, ADayShowsItsWorstMarkPlacedOnTheDayAsWrittenOrInUtc)
{
    // ABSENT outranks LATE, and LATE outranks PRESENT, whichever comes first in the list. For the
    // zoned values, 23:30 at -01:00 on 28 February is 00:30 UTC on 1 March, so it enters the
    // month, and 02:00 at +05:30 on 10 March is 20:30 UTC on the 9th.
    const struct
    {
        QList<AttendanceEntry> entries;
        QMap<int, QString> marks;
    } cases[] = {
        {{attendanceRulesEntry(u"2026-03-04"_s, u"PRESENT"_s),
             attendanceRulesEntry(u"2026-03-04"_s, u"ABSENT"_s)},
            {{4, u"ABSENT"_s}}},
        {{attendanceRulesEntry(u"2026-03-04"_s, u"ABSENT"_s),
             attendanceRulesEntry(u"2026-03-04"_s, u"LATE"_s)},
            {{4, u"ABSENT"_s}}},
        {{attendanceRulesEntry(u"2026-03-04"_s, u"LATE"_s),
             attendanceRulesEntry(u"2026-03-04"_s, u"PRESENT"_s)},
            {{4, u"LATE"_s}}},
        // Among equal ranks the first mark stays, an unknown one too.
        {{attendanceRulesEntry(u"2026-03-04"_s, u"EXCUSED"_s),
             attendanceRulesEntry(u"2026-03-04"_s, u"PRESENT"_s)},
            {{4, u"EXCUSED"_s}}},
        // Other months, other years and unreadable dates are left out.
        {{attendanceRulesEntry(u"2026-02-04"_s, u"ABSENT"_s),
             attendanceRulesEntry(u"2025-03-04"_s, u"ABSENT"_s),
             attendanceRulesEntry(u"4 March"_s, u"ABSENT"_s), attendanceRulesEntry(QString(), u"ABSENT"_s)},
            {}},
        // A zoned value counts on its UTC day, whatever the local zone.
        {{attendanceRulesEntry(u"2026-02-28T23:30:00-01:00"_s, u"LATE"_s),
             attendanceRulesEntry(u"2026-03-10T02:00:00+05:30"_s, u"ABSENT"_s),
             attendanceRulesEntry(u"2026-03-12T23:59:00Z"_s, u"PRESENT"_s)},
            {{1, u"LATE"_s}, {9, u"ABSENT"_s}, {12, u"PRESENT"_s}}},
        // Without a zone the written day holds; a blank may stand for "T".
        {{attendanceRulesEntry(u"2026-03-31 23:30"_s, u"PRESENT"_s)}, {{31, u"PRESENT"_s}}},
    };
    // The failure message reads the first entry, so each case needs at least one.
    for (const auto &c : cases)
        EXPECT_EQ(attendanceMonthMarks(c.entries, 2026, 3), c.marks) << qPrintable(c.entries.first().date);
}

TEST(AttendanceCalendar, TheGridStartsOnMondayAndPagesAcrossYears)
{
    EXPECT_EQ(attendanceLeadingBlanks(QDate(2024, 1, 1)), 0); // a Monday
    EXPECT_EQ(attendanceLeadingBlanks(QDate(2026, 2, 1)), 6); // a Sunday
    EXPECT_EQ(attendanceLeadingBlanks(QDate(2026, 1, 1)), 3); // a Thursday

    EXPECT_EQ(attendancePreviousMonth(QDate(2026, 1, 1)), QDate(2025, 12, 1));
    EXPECT_EQ(attendanceNextMonth(QDate(2025, 12, 1)), QDate(2026, 1, 1));
    // Months are compared, not days: 1 March is no earlier month than 31 March, so paging stops
    // there.
    EXPECT_FALSE(attendanceCanGoForward(QDate(2026, 3, 1), QDate(2026, 3, 31)));
    EXPECT_TRUE(attendanceCanGoForward(QDate(2026, 2, 1), QDate(2026, 3, 1)));
    // The month number is the same and only the year differs, so the year must count too.
    EXPECT_TRUE(attendanceCanGoForward(QDate(2025, 3, 1), QDate(2026, 3, 1)));

    EXPECT_EQ(attendanceMonthTitle(QDate(2026, 3, 1), Language::English), u"March 2026"_s);
    EXPECT_EQ(attendanceWeekdayLetters(Language::English),
        QStringList({u"M"_s, u"T"_s, u"W"_s, u"T"_s, u"F"_s, u"S"_s, u"S"_s}));
    // A Devanagari letter keeps its vowel sign: सोम gives सो.
    EXPECT_EQ(attendanceWeekdayLetters(Language::Hindi).first(), u"सो"_s);
}

TEST(AttendanceRows, TheFirstTwentyShowEachMarkReadingAsItIs)
{
    QList<AttendanceEntry> recent;
    // The day is padded to two digits, since the dates are written like 2026-03-01.
    for (int i = 0; i < 30; ++i)
        recent.append(attendanceRulesEntry(u"2026-03-%1"_s.arg(i + 1, 2, 10, QChar(u'0')), u"PRESENT"_s));
    // Only the rows are cut to 20, from the front and in the given order. The calendar gets the
    // full list and still marks all 30 days.
    const QList<AttendanceEntry> shown = attendanceShownRows(recent);
    ASSERT_EQ(shown.size(), 20);
    EXPECT_EQ(shown.last().date, u"2026-03-20"_s);
    EXPECT_EQ(attendanceMonthMarks(recent, 2026, 3).size(), 30);

    // Marks are matched exactly, so lower-case "present" counts as unknown and is shown as
    // written. A blank mark has no text to show and gets "Marked" instead.
    const struct
    {
        QString mark;
        AttendanceRowLook look;
    } cases[] = {
        {u"PRESENT"_s, {u"Present"_s, 0xFF1FA67A, u"check"_s}},
        {u"LATE"_s, {u"Late"_s, 0xFFE29B1E, u"schedule"_s}},
        {u"ABSENT"_s, {u"Absent"_s, 0xFFFF7E6B, u"close"_s}},
        // A mark this app does not know is not shown as a presence.
        {u"EXCUSED"_s, {u"EXCUSED"_s, 0xFF6D6A7B, u"help_outline"_s}},
        {u"present"_s, {u"present"_s, 0xFF6D6A7B, u"help_outline"_s}},
        {u"  "_s, {u"Marked"_s, 0xFF6D6A7B, u"help_outline"_s}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(attendanceRowLook(c.mark, Language::English), c.look) << qPrintable(c.mark);

    // An unknown mark still sets the day bold, without a fill.
    EXPECT_EQ(attendanceDayLook(u"EXCUSED"_s), (AttendanceDayLook{0, 0xFF6D6A7B, true}));
    // A day without a mark differs from one with an unknown mark only in the last value, the bold
    // flag.
    EXPECT_EQ(attendanceDayLook(std::nullopt), (AttendanceDayLook{0, 0xFF6D6A7B, false}));
    EXPECT_EQ(attendanceDayLook(u"ABSENT"_s).fill, 0x2EFF7E6Bu);
}

// Each step adds a stronger source and leaves the weaker ones set, so the test shows precedence
// and not just a fallback for empty fields.
TEST(AttendanceRows, TheTitleIsTheSubjectElseTheLabelElseTheBatch)
{
    AttendanceEntry entry = attendanceRulesEntry(u"2026-03-01"_s, u"PRESENT"_s);
    EXPECT_EQ(attendanceRowTitle(entry), u"Batch A"_s);
    entry.label = u"Revision"_s;
    EXPECT_EQ(attendanceRowTitle(entry), u"Revision"_s);
    entry.subject = u"Physics"_s;
    EXPECT_EQ(attendanceRowTitle(entry), u"Physics"_s);
}

} // namespace
