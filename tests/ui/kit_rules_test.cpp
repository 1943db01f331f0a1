/*
 * Checks the plain functions behind the interface kit without loading any QML: subject tones and
 * icons, relative times, dates, numbers, initials, error sentences, layout limits and breadcrumb
 * widths. Most tests run a table of inputs and expected results through one function and name the
 * failing row in the assertion message. Functions whose text depends on the language take it as an
 * argument, so one test can ask for English and Hindi side by side. The Hindi answers need the
 * translation that the fixture installs before its first test.
 */
#include "api/remote_exceptions.h"
#include "hindi_texts.h"
#include "ui/adaptive_rules.h"
#include "ui/error_text.h"
#include "ui/kit_format.h"
#include "ui/subject_tone.h"
#include "ui/type_scale.h"
#include "widgets/desk/crumb_widths.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// The translator is installed on the application object, so that object has to exist before this
// suite starts. It stays installed after the suite ends, and a repeated call adds nothing because
// the installer keeps it in a static.
class KitRules : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { qvtest::installHindiTexts(); }
};

// A known subject decides the tone, and case and surrounding spaces do not matter. Otherwise the
// tone comes from a hash. Tone and icon are decided separately: "biophysics" gets the bolt icon of
// physics but a hashed tone.
TEST_F(KitRules, SubjectToneFollowsTheSubjectOrTheSeed)
{
    struct Case
    {
        QString seed;
        QString subject;
        // Index of the expected row in tones(). The hashed cases use % 6, so they have to change
        // together with the number of rows the hash is spread over.
        int tone;
        // Empty when the row's own icon is expected.
        QString icon;
    };
    const auto &tones = SubjectTone::tones();
    const Case cases[] = {
        {u""_s, {}, 1, u"science_rounded"_s},
        {u"c1"_s, u"  Physics  "_s, 0, u"bolt_rounded"_s},
        {u"c1"_s, u"physics"_s, 0, u"bolt_rounded"_s},
        {u"c1"_s, u"Chemistry"_s, 5, u"science_rounded"_s},
        {u"c1"_s, u"Biology"_s, 4, u"biotech_rounded"_s},
        {u"c1"_s, u"Maths"_s, 2, u"functions_rounded"_s},
        {u"c1"_s, u"English"_s, 3, u"translate_rounded"_s},
        {u"c1"_s, u"biophysics"_s, int(SubjectTone::hash(u"biophysics"_s) % 6), u"bolt_rounded"_s},
        // A seed is used as it is: upper-case PHYS names no glyph.
        {u"PHYS"_s, {}, int(SubjectTone::hash(u"PHYS"_s) % 6), {}},
        // A blank subject is ignored.
        {u""_s, u"   "_s, 1, u"science_rounded"_s},
    };
    for (const Case &c : cases) {
        const SubjectTone tone = SubjectTone::of(c.seed, c.subject);
        const SubjectTone &row = tones[static_cast<size_t>(c.tone)];
        EXPECT_EQ(tone.accent, row.accent) << c.seed.toStdString() << "/" << c.subject.toStdString();
        EXPECT_EQ(tone.soft, row.soft);
        EXPECT_EQ(tone.deep, row.deep);
        EXPECT_EQ(tone.icon, c.icon.isEmpty() ? row.icon : c.icon) << c.subject.toStdString();
    }
    // The hash starts from 7, so an empty seed lands on 7 % 6 = 1, the tone of the first and last
    // cases.
    EXPECT_EQ(SubjectTone::hash(QString()), 7);
    // Worked through, the steps give 297, 9279, 287738 and 8919961, so "PHYS" takes tone 8919961 %
    // 6 = 1. The mask clears the sign bit, which keeps the remainder usable as an index.
    EXPECT_EQ(
        SubjectTone::hash(u"PHYS"_s), ((((7 * 31 + 'P') * 31 + 'H') * 31 + 'Y') * 31 + 'S') & 0x7FFFFFFF);
    // Case matters to glyphFor, although it does not matter in a subject handed to of(), as
    // "Computer Science" shows on the next line.
    EXPECT_EQ(SubjectTone::glyphFor(u"PHYS"_s), std::nullopt);
    EXPECT_EQ(SubjectTone::of(u"x"_s, u"Computer Science"_s).icon, u"code_rounded"_s);
}

// Units are cut off, not rounded: 23 h 59 min is still "23 h ago". Each limit is tested from both
// sides, such as 59 and 60 minutes.
TEST_F(KitRules, TimeAgoCountsWholeUnitsInBothLanguages)
{
    const QDateTime now(QDate(2026, 3, 14), QTime(12, 0));
    using std::chrono::hours;
    using std::chrono::minutes;
    using std::chrono::seconds;
    struct Case
    {
        // Negative for a moment in the future, which reads as "just now".
        std::chrono::seconds ago;
        QString english;
        // Hindi has its own singular and plural here: घंटा for one hour, घंटे for 23.
        QString hindi;
    };
    const Case cases[] = {
        {seconds(59), u"just now"_s, u"अभी"_s},
        {seconds(-3600), u"just now"_s, u"अभी"_s},
        {minutes(1), u"1 min ago"_s, u"1 मिनट पहले"_s},
        {minutes(59), u"59 min ago"_s, u"59 मिनट पहले"_s},
        {minutes(60), u"1 h ago"_s, u"1 घंटा पहले"_s},
        {hours(23) + minutes(59), u"23 h ago"_s, u"23 घंटे पहले"_s},
        {hours(24), u"1 day ago"_s, u"1 दिन पहले"_s},
        {hours(48), u"2 days ago"_s, u"2 दिन पहले"_s},
        {hours(6 * 24 + 23), u"6 days ago"_s, u"6 दिन पहले"_s},
    };
    for (const Case &c : cases) {
        // Subtracting a negative age moves forward, so -3600 becomes one hour after now.
        const QDateTime time = now.addSecs(-c.ago.count());
        EXPECT_EQ(timeAgo(time, now, Language::English), c.english);
        EXPECT_EQ(timeAgo(time, now, Language::Hindi), c.hindi);
    }
    // Seven days is the first age shown as a date; 6 days and 23 hours still counts as 6 days.
    const QDateTime weekAgo = now.addDays(-7);
    EXPECT_EQ(timeAgo(weekAgo, now, Language::English), u"Mar 7, 2026"_s);
    // The Hindi month name is not spelled out here. The text must match formatDate, and the next
    // check pins the day in front.
    EXPECT_EQ(timeAgo(weekAgo, now, Language::Hindi), formatDate(weekAgo, Language::Hindi));
    EXPECT_TRUE(formatDate(weekAgo, Language::Hindi).startsWith(u"7 "_s));
}

TEST_F(KitRules, DatesInBothLanguages)
{
    // A Monday afternoon with a one-digit day: 15:04 has to become 3:04 PM, and the 5 must not be
    // padded with a zero.
    const QDateTime time(QDate(2026, 1, 5), QTime(15, 4));
    EXPECT_EQ(formatDate(time, Language::English), u"Jan 5, 2026"_s);
    EXPECT_EQ(formatDateTime(time, Language::English), u"Jan 5, 3:04 PM"_s);
    EXPECT_EQ(formatWeekday(time, Language::English), u"Monday, 5 January"_s);
    EXPECT_TRUE(formatDate(time, Language::Hindi).endsWith(u" 2026"_s));
    EXPECT_TRUE(formatWeekday(time, Language::Hindi).startsWith(u"सोमवार, 5 "_s))
        << formatWeekday(time, Language::Hindi).toStdString();
}

TEST_F(KitRules, AMomentNotGivenHasNoTimeText)
{
    const QDateTime now(QDate(2026, 3, 14), QTime(12, 0));
    // The epoch and an invalid QDateTime both mean "not given". Without that rule a zero timestamp
    // would be shown as a date in 1970.
    for (const QDateTime &notGiven : {QDateTime::fromMSecsSinceEpoch(0), QDateTime()}) {
        for (const Language language : {Language::English, Language::Hindi}) {
            EXPECT_EQ(timeAgo(notGiven, now, language), QString());
            EXPECT_EQ(formatDateTime(notGiven, language), QString());
        }
    }
}

TEST_F(KitRules, Numbers)
{
    // At most two decimals, without trailing zeros. The sign is settled after rounding, so -0.001
    // becomes 0 and not -0.
    const std::pair<double, QString> numbers[] = {
        {3.0, u"3"_s},
        {2.5, u"2.5"_s},
        {2.25, u"2.25"_s},
        {1.10, u"1.1"_s},
        {2.999, u"3"_s},
        {-0.001, u"0"_s},
        {-1.5, u"-1.5"_s},
        {1234567.0, u"1234567"_s},
        {-0.0, u"0"_s},
        // Whole values beyond any integer type are written in full.
        {1e20, u"100000000000000000000"_s},
        {-1e19, u"-10000000000000000000"_s},
    };
    for (const auto &[value, text] : numbers)
        EXPECT_EQ(formatNumber(value), text) << value;

    // Indian grouping: the last three digits, then pairs, so 12345678.9 reads 1,23,45,678.90.
    // Paise take two digits or are left out when zero, and a minus stands before the rupee sign.
    const std::pair<double, QString> rupees[] = {
        {1500, u"₹1,500"_s},
        {1500.5, u"₹1,500.50"_s},
        {150000, u"₹1,50,000"_s},
        {100000, u"₹1,00,000"_s},
        {12345678.9, u"₹1,23,45,678.90"_s},
        {0, u"₹0"_s},
        {999, u"₹999"_s},
        {-2500, u"-₹2,500"_s},
    };
    for (const auto &[amount, text] : rupees)
        EXPECT_EQ(formatRupees(amount), text) << amount;

    // Results stay within 0 to 100: 3 of 2 would be 150 and is cut to 100, -1 of 4 would be -25
    // and becomes 0. A total of zero or less gives 0, so there is no division by zero.
    EXPECT_EQ(percentOf(5, 0), 0);
    EXPECT_EQ(percentOf(3, 2), 100);
    EXPECT_EQ(percentOf(-1, 4), 0);
    EXPECT_EQ(percentOf(1, 4), 25);
    EXPECT_EQ(percentOf(1, -4), 0);
}

TEST_F(KitRules, CountBadgeAndInitials)
{
    EXPECT_EQ(countBadgeText(9), u"9"_s);
    EXPECT_EQ(countBadgeText(10), u"9+"_s);
    EXPECT_EQ(countBadgeText(250), u"9+"_s);

    // The first character of the first and the last word, in upper case; middle words and extra
    // spaces are skipped, and a name without words gives "?". Characters are what a reader sees:
    // the family emoji is eight UTF-16 units, and cutting after one unit would leave half a
    // surrogate pair.
    const std::pair<QString, QString> names[] = {
        {u""_s, u"?"_s},
        {u"   "_s, u"?"_s},
        {u"asha"_s, u"A"_s},
        {u"asha  rani verma"_s, u"AV"_s},
        // An emoji with its skin-tone modifier is one character.
        {u"👍🏽 Ravi"_s, u"👍🏽R"_s},
        // A family emoji joined by zero-width joiners stays whole.
        {u"Ravi 👨‍👩‍👧"_s, u"R👨‍👩‍👧"_s},
        // Combining marks stay with their letter.
        {u"éva nagy"_s, u"ÉN"_s},
        {u"अंजलि"_s, u"अं"_s},
    };
    for (const auto &[name, initials] : names)
        EXPECT_EQ(avatarInitials(name), initials) << name.toStdString();
}

// A message from the server is shown as it came in both languages, while the other kinds have a
// translated sentence of their own.
TEST_F(KitRules, ErrorTextOfEachFailureInBothLanguages)
{
    struct Case
    {
        // Can hold a thrown value of any type, even the int 42, or nothing. The empty one needs
        // its own path, since rethrowing a null exception_ptr is undefined.
        std::exception_ptr error;
        FailureKind kind;
        QString english;
        QString hindi;
    };
    // Offline and UnusableAnswer both arrive as NetworkException, so the message tells them apart:
    // "HTTP 502" shows that a server answered, "Connection refused" does not.
    const Case cases[] = {
        {std::make_exception_ptr(SessionExpiredException(u"Session expired"_s)), FailureKind::SessionEnded,
            u"Your sign-in has ended. Please sign in again."_s,
            u"आपका साइन-इन ख़त्म हो गया। फिर से साइन इन करें।"_s},
        {std::make_exception_ptr(GraphqlException(u"Test is closed"_s)), FailureKind::ServerMessage,
            u"Test is closed"_s, u"Test is closed"_s},
        {std::make_exception_ptr(NetworkException(u"Connection refused"_s)), FailureKind::Offline,
            u"No connection. Check your internet and try again."_s,
            u"इंटरनेट नहीं है। कनेक्शन देखकर फिर कोशिश करें।"_s},
        // The server answered, but with nothing usable: not a missing connection.
        {std::make_exception_ptr(NetworkException(u"HTTP 502"_s)), FailureKind::UnusableAnswer,
            u"Something went wrong."_s, u"कुछ गड़बड़ हुई।"_s},
        {std::make_exception_ptr(NetworkException(u"HTTP 200: no data"_s)), FailureKind::UnusableAnswer,
            u"Something went wrong."_s, u"कुछ गड़बड़ हुई।"_s},
        {std::make_exception_ptr(std::runtime_error("boom")), FailureKind::Other, u"Something went wrong."_s,
            u"कुछ गड़बड़ हुई।"_s},
        {std::make_exception_ptr(42), FailureKind::Other, u"Something went wrong."_s, u"कुछ गड़बड़ हुई।"_s},
        {std::exception_ptr(), FailureKind::Other, u"Something went wrong."_s, u"कुछ गड़बड़ हुई।"_s},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(failureKind(c.error), c.kind) << c.english.toStdString();
        EXPECT_EQ(errorText(c.error, Language::English), c.english);
        EXPECT_EQ(errorText(c.error, Language::Hindi), c.hindi);
    }
}

TEST_F(KitRules, AdaptiveRules)
{
    EXPECT_TRUE(adaptive::isWide(1000));
    EXPECT_FALSE(adaptive::isWide(999.9));
    // n columns need n * 340 + (n - 1) * 10: 690 for two, 1040 for three, 1390 for four. One
    // column remains even below 340, and 5000 would hold fourteen but stops at four.
    const std::tuple<double, int> widths[]
        = {{300, 1}, {689, 1}, {690, 2}, {1039, 2}, {1040, 3}, {1390, 4}, {5000, 4}};
    for (const auto &[width, columns] : widths)
        EXPECT_EQ(adaptive::gridColumns(width, 340, 10), columns) << width;
    EXPECT_EQ(adaptive::navClearance(false), 120);
    EXPECT_EQ(adaptive::navClearance(true), 32);
}

TEST_F(KitRules, TypeScalesDifferByLayout)
{
    // The flag selects the layout, and the same style has different measures in each: 17 with
    // true, 19 with false.
    EXPECT_EQ(textStyleMeasures(TextStyle::TitleLarge, true).size, 17);
    EXPECT_EQ(textStyleMeasures(TextStyle::TitleLarge, false).size, 19);
    EXPECT_EQ(textStyleMeasures(TextStyle::LabelSmall, false).weight, 800);
    EXPECT_EQ(textStyleMeasures(TextStyle::LabelSmall, false).letterSpacing, 1.3);
    EXPECT_EQ(textStyleMeasures(TextStyle::BodyMedium, true).lineHeight, 1.45);
}

// The longest labels are cut to one common width until the row fits, and shorter ones stay whole.
// With 300, 50 and 600 in a room of 300, the 50 stays and the others get (300 - 50) / 2 = 125.
// When even the floors do not fit, they shrink by one factor: 96, 96 and 40 need 232, so a room of
// 116 halves them to 48, 48 and 20.
TEST_F(KitRules, BreadcrumbsKeepTheirWidthUntilTheTrailIsFull)
{
    struct Case
    {
        const char *what;
        QList<double> natural;
        // May be negative, which counts as 0.
        double room;
        QList<double> widths;
    };
    // Every case with a floor of 96.
    const Case cases[] = {
        {"all fit", {60, 150}, 400, {60, 150}},
        {"exactly fit", {100, 100}, 200, {100, 100}},
        {"the longest gives way alone", {60, 300}, 260, {60, 200}},
        {"the longest give way to one width", {200, 300, 80}, 480, {200, 200, 80}},
        {"equal labels share", {300, 300}, 400, {200, 200}},
        {"long labels meet above the floor", {300, 50, 600}, 300, {125, 50, 125}},
        {"long labels share the room", {300, 900}, 400, {200, 200}},
        {"a short parent keeps its natural width", {70, 900}, 500, {70, 430}},
        {"floors that do not fit shrink alike", {200, 200, 40}, 116, {48, 48, 20}},
        {"no room", {100}, 0, {0}},
        {"no room given is no room", {100}, -20, {0}},
        {"no crumbs", {}, 300, {}},
    };
    for (const Case &c : cases) {
        const QList<double> widths = desk::crumbWidths(c.natural, c.room, 96);
        // Stops the test on a wrong count, because the loop below indexes both lists.
        ASSERT_EQ(widths.size(), c.widths.size()) << c.what;
        double sum = 0;
        for (qsizetype index = 0; index < widths.size(); ++index) {
            EXPECT_NEAR(widths.at(index), c.widths.at(index), 1e-9) << c.what << " #" << index;
            sum += widths.at(index);
        }
        // Whatever the split, the crumbs together must not overrun the room; the small allowance
        // is for rounding in the divisions.
        EXPECT_LE(sum, std::max(c.room, 0.0) + 1e-9) << c.what;
    }
    // With no floor, the longest shrink alone, all the way.
    EXPECT_EQ(desk::crumbWidths({40, 300}, 100, 0), (QList<double>{40, 60}));
}

} // namespace
