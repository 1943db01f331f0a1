/*
 * Checks the rules behind the timetable's month grid, day dots, entry marks and texts, and behind
 * the card for today's plan. Dates travel as text keys that are compared with a "today" handed in
 * by the test, so no result hangs on the real clock. Keys are normalised first, because the month
 * and day lookups rely on their padded form. Two small builders make the entries.
 */
#include "features/courses/timetable_rules.h"

#include "../ui/hindi_texts.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::plan;
using namespace Qt::StringLiterals;

namespace {

// Defaults to a class day not yet done, so a test spells out kind and state only where they
// matter.
PlanEntry entry(const QString &id, const QString &date, PlanKind kind = PlanKind::ClassDay, bool done = false)
{
    PlanEntry result;
    result.id = id;
    result.date = date;
    result.kind = kind;
    result.done = done;
    return result;
}

TEST(PlanRules, MonthShapes)
{
    struct Case
    {
        QDate month;
        int blanks;
        int rows;
    };
    // Weeks start on Sunday, and rows are blanks plus days, divided by 7 and rounded up. January
    // 2027 has 5 blanks and 31 days, 36 cells, so 6 rows. QDate numbers Sunday as 7, yet a month
    // starting on Sunday must give 0 blanks.
    const Case cases[] = {
        {QDate(2026, 2, 1), 0, 4}, // 28 days from a Sunday
        {QDate(2027, 1, 1), 5, 6}, // 31 days from a Friday
        {QDate(2022, 10, 1), 6, 6}, // 31 days from a Saturday
        {QDate(2024, 3, 15), 5, 6}, // the day within the month does not count
        {QDate(2024, 9, 1), 0, 5},
    };
    for (const Case &c : cases) {
        const MonthShape shape = monthShape(c.month);
        EXPECT_EQ(shape.blanks, c.blanks) << c.month.toString().toStdString();
        EXPECT_EQ(shape.rows, c.rows) << c.month.toString().toStdString();
    }
}

TEST(PlanRules, StartMonth)
{
    MyTimetable plan;
    // The June entry sits in the middle on purpose: the plan's last month has to come from the
    // dates, not from list order. Today's month is then held between March and June, so 20 July
    // opens June and 10 February opens March.
    plan.entries
        = {entry(u"1"_s, u"2024-03-01"_s), entry(u"2"_s, u"2024-06-30"_s), entry(u"3"_s, u"2024-04-10"_s)};
    struct Case
    {
        QString today;
        QDate month;
    };
    const Case cases[] = {
        {u"2024-04-15"_s, QDate(2024, 4, 1)},
        {u"2024-07-20"_s, QDate(2024, 6, 1)},
        {u"2024-02-10"_s, QDate(2024, 3, 1)},
    };
    for (const Case &c : cases) {
        plan.today = c.today;
        EXPECT_EQ(startMonth(plan), c.month) << c.today.toStdString();
    }
}

// Unpadded keys are written in full when read, so they sort and match as
// dates do.
TEST(PlanRules, DayKeysAreNormalised)
{
    MyTimetable plan;
    plan.today = u"2024-9-30"_s;
    // As raw text "2024-9-30" would sort after "2024-10-01", since 9 is greater than 1. A key that
    // is no date becomes 1970-01-01, and entries keep their places in the list.
    plan.entries = {entry(u"a"_s, u"2024-10-01"_s), entry(u"b"_s, u"2024-9-30"_s),
        entry(u"c"_s, u"2024-9-3"_s), entry(u"d"_s, u"not a day"_s)};
    const MyTimetable read = normalised(plan);
    EXPECT_EQ(read.today, u"2024-09-30"_s);
    EXPECT_EQ(read.entries[1].date, u"2024-09-30"_s);
    EXPECT_EQ(read.entries[2].date, u"2024-09-03"_s);
    EXPECT_EQ(read.entries[3].date, u"1970-01-01"_s);
    // The days come back in ascending order although the 30th was entered before the 3rd.
    EXPECT_EQ(daysOfMonth(read, QDate(2024, 9, 1)), (QStringList{u"2024-09-03"_s, u"2024-09-30"_s}));
    EXPECT_EQ(entriesOn(read, u"2024-09-30"_s).size(), 1);
    EXPECT_EQ(startMonth(read), QDate(2024, 9, 1));
}

TEST(PlanRules, DayDotsAndMarks)
{
    const QString today = u"2024-05-10"_s;
    struct Case
    {
        QList<PlanEntry> entries;
        quint32 colour;
    };
    // An overdue entry outweighs a done one: the open test of 1 May, before today's 10 May, sets
    // the colour of its day. A past holiday never counts as overdue, so alone it gives the same
    // colour as beside a finished class. A day without entries gives 0.
    const Case cases[] = {
        {{}, 0},
        {{entry(u"1"_s, u"2024-05-01"_s, PlanKind::ClassDay, true),
             entry(u"2"_s, u"2024-05-01"_s, PlanKind::Holiday)},
            0xFF17795C},
        {{entry(u"1"_s, u"2024-05-01"_s, PlanKind::Holiday)}, 0xFF17795C},
        {{entry(u"1"_s, u"2024-05-20"_s, PlanKind::Holiday), entry(u"2"_s, u"2024-05-20"_s)}, 0xFFF4B740},
        {{entry(u"1"_s, u"2024-05-01"_s, PlanKind::ClassDay, true),
             entry(u"2"_s, u"2024-05-01"_s, PlanKind::Test)},
            0xFFC4342A},
        {{entry(u"1"_s, u"2024-05-20"_s, PlanKind::Revision)}, 0xFF1B9BC0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(dayDotColour(c.entries, today), c.colour) << c.entries.size();

    // Overdue means strictly before today, so an entry dated today is still open. Done wins over a
    // past date, and a holiday stays open.
    EXPECT_EQ(entryMark(entry(u"1"_s, today), today), EntryMark::Open);
    EXPECT_EQ(entryMark(entry(u"1"_s, u"2024-05-09"_s), today), EntryMark::Overdue);
    EXPECT_EQ(entryMark(entry(u"1"_s, u"2024-05-09"_s, PlanKind::Holiday), today), EntryMark::Open);
    EXPECT_EQ(entryMark(entry(u"1"_s, u"2024-05-09"_s, PlanKind::Test, true), today), EntryMark::Done);
}

TEST(PlanRules, DatesAndNamesInBothLanguages)
{
    qvtest::installHindiTexts();
    const QDate thursday(2024, 3, 7);
    EXPECT_EQ(longDate(thursday, Language::English), u"Thu, 7 Mar 2024"_s);
    EXPECT_EQ(longDate(thursday, Language::Hindi), u"गुरु, 7 मार्च 2024"_s);
    EXPECT_EQ(monthName(9, Language::English), u"September"_s);
    EXPECT_EQ(monthName(9, Language::English, true), u"Sep"_s);
    EXPECT_EQ(monthName(2, Language::Hindi, true), u"फ़रवरी"_s);
    // The letters begin with Sunday, in step with the blanks counted by monthShape.
    EXPECT_EQ(weekdayLetters(Language::English),
        (QStringList{u"S"_s, u"M"_s, u"T"_s, u"W"_s, u"T"_s, u"F"_s, u"S"_s}));
    EXPECT_EQ(weekdayLetters(Language::Hindi),
        (QStringList{u"र"_s, u"सो"_s, u"मं"_s, u"बु"_s, u"गु"_s, u"शु"_s, u"श"_s}));
    // None, one and several each have their own wording in both languages.
    EXPECT_EQ(dayCellName(thursday, 0, Language::English), u"Thu, 7 Mar 2024, nothing planned"_s);
    EXPECT_EQ(dayCellName(thursday, 1, Language::English), u"Thu, 7 Mar 2024, 1 thing planned"_s);
    EXPECT_EQ(dayCellName(thursday, 3, Language::English), u"Thu, 7 Mar 2024, 3 things planned"_s);
    EXPECT_EQ(dayCellName(thursday, 0, Language::Hindi), u"गुरु, 7 मार्च 2024, कुछ प्लान नहीं"_s);
    EXPECT_EQ(dayCellName(thursday, 1, Language::Hindi), u"गुरु, 7 मार्च 2024, 1 चीज़ प्लान है"_s);
    EXPECT_EQ(dayCellName(thursday, 3, Language::Hindi), u"गुरु, 7 मार्च 2024, 3 चीज़ें प्लान हैं"_s);
    EXPECT_EQ(coveredText(3, 10, Language::English), u"3 of 10 covered"_s);
    // Hindi names the total before the covered count, so the two numbers swap places compared with
    // English.
    EXPECT_EQ(coveredText(3, 10, Language::Hindi), u"10 में से 3 पढ़ाए गए"_s);
    EXPECT_EQ(kindLabel(PlanKind::Holiday, Language::Hindi), u"छुट्टी"_s);
    EXPECT_EQ(weekdayWord(u"MONDAY"_s, Language::English), u"Monday"_s);
    EXPECT_EQ(weekdayWord(u"SUNDAY"_s, Language::Hindi), u"रविवार"_s);
    // Weekday words match in upper case only; other text comes back unchanged.
    EXPECT_EQ(weekdayWord(u"monday"_s, Language::English), u"monday"_s);

    // A total of 0 gives 0 instead of a division by zero, and 12 of 10 is capped at 1.
    EXPECT_DOUBLE_EQ(coveredFraction(3, 0), 0);
    EXPECT_DOUBLE_EQ(coveredFraction(12, 10), 1);
}

TodayPlan todayEntry(const QString &courseId, const QString &entryId, PlanKind kind)
{
    TodayPlan result;
    result.courseId = courseId;
    result.entryId = entryId;
    result.kind = kind;
    return result;
}

TEST(PlanRules, TodayCardEntries)
{
    EXPECT_TRUE(todayPlanShown({todayEntry(u"c1"_s, u"h"_s, PlanKind::Holiday)}).isEmpty());
    EXPECT_EQ(todayPlanRoute({todayEntry(u"c1"_s, u"h"_s, PlanKind::Holiday)}), QString());
    // The holiday is dropped and the first two of the rest are kept in their given order, so the
    // revision falls off the end.
    const QList<TodayPlan> plan
        = {todayEntry(u"c1"_s, u"h"_s, PlanKind::Holiday), todayEntry(u"c 2"_s, u"a"_s, PlanKind::ClassDay),
            todayEntry(u"c1"_s, u"b"_s, PlanKind::Test), todayEntry(u"c1"_s, u"c"_s, PlanKind::Revision)};
    const QList<TodayPlan> shown = todayPlanShown(plan);
    // Stops here on a wrong size, as the lines below index into the list.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].entryId, u"a"_s);
    EXPECT_EQ(shown[1].entryId, u"b"_s);
    // The route follows the first entry shown, not the first in the plan, so it leads to "c 2"
    // with its space escaped.
    EXPECT_EQ(todayPlanRoute(plan), u"/course/c%202/timetable"_s);
}

} // namespace
