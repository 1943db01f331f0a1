/*
 * Checks the rules that turn JSON values into typed model fields. Most tests put one value under
 * the key "k" with `with` or `parse`, hand it to a reader in `read::`, and expect one of three
 * outcomes: a value, a fallback or none, or a ModelReadException, which `fails` turns into a bool.
 * Strict readers throw on a value of the wrong kind, while loose ones drop it or replace it. The
 * remaining tests cover the plain helpers for dates, enum names, money and rounding. The tests
 * share only constants, so they can run in any order.
 */
#include "api/model_reading.h"
#include "api/remote_exceptions.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

using namespace qv;

namespace {

// Puts the value under the one key that the keyed readers are asked for, so a test can vary the
// kind of value and nothing else.
QJsonObject with(const QJsonValue &value)
{
    return QJsonObject{{QStringLiteral("k"), value}};
}

// The two ways a field can be without a value: the key is missing, or it is there and holds null.
// Tests use both because a reader meets them by different paths.
const QJsonObject kAbsent;
const QJsonValue kNull(QJsonValue::Null);

// The smallest record the list and record readers can build. Its `fromJson` throws when "id" is
// missing or is not text, which lets the tests see how a failing item affects the list around it.
struct Item
{
    QString id;
    static Item fromJson(const QJsonObject &json) { return Item{read::requiredText(json, u"id")}; }
};

// Wraps the literal in an object and takes the value out again, so scalars such as 7.9 go through
// the real JSON parser too. A malformed literal does not fail here: it gives an undefined value,
// which is why some tests check the kind of the result first.
QJsonValue parse(const char *json)
{
    return QJsonDocument::fromJson(QByteArray("{\"k\":") + json + "}").object().value(QStringLiteral("k"));
}

// Gives true only for a ModelReadException. Another exception passes through and fails the running
// test, so a wrong exception type cannot count as the expected failure.
bool fails(const std::function<void()> &reading)
{
    try {
        reading();
    } catch (const ModelReadException &) {
        return true;
    }
    return false;
}

// The order matters to the `indexedEnum` tests: they list the names in this same order, so
// position 1 and the name "betaGamma" both mean BetaGamma.
enum class Kind { Alpha, BetaGamma, Delta };

} // namespace

// Plain text readers keep surrounding spaces; only `trimmedText` removes them. A value of another
// kind throws in each of them, even where a missing key would be accepted.
TEST(ModelReading, TextRules)
{
    EXPECT_EQ(read::requiredText(with(QStringLiteral(" a ")), u"k"), QStringLiteral(" a "));
    EXPECT_TRUE(fails([] { read::requiredText(kAbsent, u"k"); }));
    EXPECT_TRUE(fails([] { read::requiredText(with(5), u"k"); }));

    // Null without a fallback reads as empty text, a missing key takes the fallback given, and
    // `optText` keeps the difference between empty and not given.
    EXPECT_EQ(read::text(with(kNull), u"k"), QString());
    EXPECT_EQ(read::text(kAbsent, u"k", QStringLiteral("DUE")), QStringLiteral("DUE"));
    EXPECT_EQ(read::text(with(QStringLiteral("  x ")), u"k"), QStringLiteral("  x "));
    EXPECT_EQ(read::optText(kAbsent, u"k"), std::nullopt);
    // Numbers are never turned into text.
    EXPECT_TRUE(fails([] { read::text(with(12), u"k"); }));

    // Text of spaces only becomes none, the same result as a missing key, so callers need not test
    // for an empty string.
    EXPECT_EQ(read::trimmedText(with(QStringLiteral("  x ")), u"k"), QStringLiteral("x"));
    EXPECT_EQ(read::trimmedText(with(QStringLiteral("   ")), u"k"), std::nullopt);
    EXPECT_EQ(read::trimmedText(kAbsent, u"k"), std::nullopt);
    EXPECT_TRUE(fails([] { read::trimmedText(with(true), u"k"); }));
}

// Only JSON booleans are flags. Null and a missing key take the fallback, false unless one is
// passed, while the text "true" and the number 1 throw instead of being converted.
TEST(ModelReading, FlagRules)
{
    EXPECT_TRUE(read::flag(with(true), u"k"));
    EXPECT_FALSE(read::flag(kAbsent, u"k"));
    EXPECT_TRUE(read::flag(with(kNull), u"k", true));
    EXPECT_EQ(read::optFlag(kAbsent, u"k"), std::nullopt);
    EXPECT_TRUE(fails([] { read::flag(with(QStringLiteral("true")), u"k"); }));
    EXPECT_TRUE(fails([] { read::flag(with(1), u"k"); }));
}

// Both count readers drop the fraction towards zero, so -2.5 gives -2 and not -3. They differ on
// values that are not numbers: `count` throws, `looseCount` gives 0.
TEST(ModelReading, CountRules)
{
    const struct
    {
        // Passed as source text and not as a C++ double, because 9007199254740993 is 2^53 + 1 and
        // a double would round it to an even neighbour before the reader saw it.
        const char *json;
        qint64 count;
        qint64 loose;
    } cases[] = {
        {"7.9", 7, 7},
        {"-2.5", -2, -2},
        {"42", 42, 42},
        {"9007199254740993", 9007199254740993LL, 9007199254740993LL},
        {"null", 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(read::count(with(parse(c.json)), u"k"), c.count);
        EXPECT_EQ(read::looseCount(parse(c.json)), c.loose);
    }
    EXPECT_EQ(read::count(kAbsent, u"k", 1), 1);
    EXPECT_EQ(read::optCount(kAbsent, u"k"), std::nullopt);
    EXPECT_TRUE(fails([] { read::count(with(QStringLiteral("7")), u"k"); }));
    // Loose does not mean converted: the text "7" gives 0 and not 7, and true gives 0 and not 1.
    EXPECT_EQ(read::looseCount(QJsonValue(QStringLiteral("7"))), 0);
    EXPECT_EQ(read::looseCount(QJsonValue(true)), 0);
}

TEST(ModelReading, WholeNumbersOutsideTheRangeBreakTheRule)
{
    // A whole number that does not fit 64 bits fails *count* like a value of
    // another kind, gives 0 for *loose count*, and picks no enum value.
    const struct
    {
        // The rows sit on both sides of the limits. 9223372036854775808 is 2^63, one more than the
        // largest qint64, and has no count, while -9223372036854775808 is the smallest qint64 and
        // still fits.
        const char *json;
        std::optional<qint64> count; // none: the record fails
    } cases[] = {
        {"1e308", std::nullopt},
        {"-1e19", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"9223372036854775807", 9223372036854775807LL},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"9.2e18", 9200000000000000000LL},
        {"-9.2e18", -9200000000000000000LL},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        const QJsonValue value = parse(c.json);
        // Numbers that are too large still arrive as JSON numbers. Without this check a mistyped
        // literal could make the failures below pass for the wrong reason.
        ASSERT_TRUE(value.isDouble());
        // `wholeNumber` reports a number out of range as none. The readers below each answer that
        // case in their own way: an exception, 0 or the fallback.
        EXPECT_EQ(read::wholeNumber(value), c.count);
        if (c.count) {
            EXPECT_EQ(read::count(with(value), u"k"), *c.count);
        } else {
            EXPECT_TRUE(fails([&] { read::count(with(value), u"k"); }));
            EXPECT_TRUE(fails([&] { read::optCount(with(value), u"k"); }));
        }
        EXPECT_EQ(read::looseCount(value), c.count.value_or(0));
        // The rows that do fit 64 bits are also far from the positions 0 to 2, so each row ends at
        // the fallback.
        EXPECT_EQ(read::indexedEnum(with(value), u"k", {u"alpha", u"betaGamma", u"delta"}, Kind::Delta),
            Kind::Delta);
    }
}

// Amounts may come as numbers or as text, with spaces or an exponent, so "1e3" is 1000. Other
// content counts as 0, including "inf", which keeps infinite values out of later sums.
TEST(ModelReading, AmountRules)
{
    const struct
    {
        const char *json;
        double amount;
        // None is kept for null and a missing key. A value that is present but unreadable, such as
        // "abc", still gives 0 here.
        std::optional<double> orNone;
    } cases[] = {
        {"12.25", 12.25, 12.25},
        {"\"55.5\"", 55.5, 55.5},
        {"\" 499.5 \"", 499.5, 499.5},
        {"\"1e3\"", 1000, 1000},
        {"\"abc\"", 0, 0},
        {"\"inf\"", 0, 0},
        {"true", 0, 0},
        {"[1]", 0, 0},
        {"{}", 0, 0},
        {"null", 0, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_DOUBLE_EQ(read::amount(parse(c.json)), c.amount);
        EXPECT_EQ(read::amountOrNone(parse(c.json)), c.orNone);
    }
    EXPECT_EQ(read::amountOrNone(kAbsent, u"k"), std::nullopt);

    // The strict readers take JSON numbers only: the text "3.5" throws, though `amount` would
    // accept text like it.
    EXPECT_DOUBLE_EQ(read::strictAmount(with(3.5), u"k"), 3.5);
    EXPECT_DOUBLE_EQ(read::strictAmount(kAbsent, u"k", 2), 2);
    EXPECT_EQ(read::optStrictAmount(kAbsent, u"k"), std::nullopt);
    EXPECT_TRUE(fails([] { read::strictAmount(with(QStringLiteral("3.5")), u"k"); }));
}

// `textForm` gives text unchanged, spaces included, and writes other kinds out: numbers without a
// needless fraction, lists and objects as compact JSON. Only null and an undefined value give
// none.
TEST(ModelReading, TextFormKeepsWhatWasSent)
{
    const struct
    {
        const char *json;
        std::optional<const char *> text;
    } cases[] = {
        {"\" 7 \"", " 7 "},
        {"3", "3"},
        // A whole number written with a fraction is still whole.
        {"3.0", "3"},
        {"-0.0", "0"},
        {"-12", "-12"},
        {"2.5", "2.5"},
        {"0.1", "0.1"},
        // Every digit that a double holds, not six of them.
        {"3.14159265358979", "3.14159265358979"},
        {"1.5e-7", "1.5e-07"},
        // Beyond the 64-bit range: the shortest form of the double.
        {"1e20", "1e+20"},
        // Integers beyond a double's precision stay exact.
        {"9007199254740993", "9007199254740993"},
        {"9223372036854775807", "9223372036854775807"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"true", "true"},
        {"false", "false"},
        {"[1, \"a\"]", "[1,\"a\"]"},
        {"{\"b\": 1.0}", "{\"b\":1}"},
        {"null", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        const QJsonValue value = parse(c.json);
        // An undefined value would give none as well, as the last check of this test shows, so a
        // broken literal could otherwise pass in the null row.
        ASSERT_FALSE(value.isUndefined());
        const std::optional<QString> expected
            = c.text ? std::optional(QString::fromUtf8(*c.text)) : std::nullopt;
        EXPECT_EQ(read::textForm(value), expected);
    }
    EXPECT_EQ(read::textForm(kAbsent.value(QStringLiteral("k"))), std::nullopt);
}

// `moment` returns local time whatever zone was written, and none for text that is no real date,
// such as 30 February or a year of two digits.
TEST(ModelReading, MomentRules)
{
    // The one instant behind the rows with a zone: 12:38:09 at +05:30 and 02:08:09 at -0500 are
    // both 07:08:09 UTC.
    const QDateTime utc(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::UTC);
    const struct
    {
        const char *text;
        std::optional<QDateTime> moment;
    } cases[] = {
        {"2024-05-06T07:08:09Z", utc.toLocalTime()},
        {"2024-05-06T07:08:09.250Z", utc.addMSecs(250).toLocalTime()},
        {"2024-05-06T12:38:09+05:30", utc.toLocalTime()},
        {"2024-05-06T02:08:09-0500", utc.toLocalTime()},
        // Without a zone the written clock time is local time.
        {"2024-05-06 07:08", QDateTime(QDate(2024, 5, 6), QTime(7, 8))},
        {"2024-05-06", QDateTime(QDate(2024, 5, 6), QTime(0, 0))},
        {"yesterday", std::nullopt},
        {"2024-02-30T00:00:00Z", std::nullopt},
        {"24-05-06", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // The variable can share its name with the namespace because a name before :: is looked up
        // among namespaces and types only.
        const auto read = read::moment(QJsonValue(QString::fromLatin1(c.text)));
        EXPECT_EQ(read, c.moment);
        if (read) {
            // QDateTime equality compares instants and ignores how they are expressed, so the
            // comparison above would also accept a UTC result. The local form needs its own check.
            EXPECT_EQ(read->timeSpec(), Qt::LocalTime);
        }
    }
    // A bare number is not taken as seconds since 1970. The loose reader gives none for it, and
    // the strict one further down throws.
    EXPECT_EQ(read::moment(QJsonValue(1714979289)), std::nullopt);
    EXPECT_EQ(read::moment(kAbsent, u"k", epochMoment()), epochMoment());
    EXPECT_EQ(epochMoment().toSecsSinceEpoch(), 0);

    // Strict applies to the kind of value only: text that is no date still reads as none, while a
    // number fails the record.
    EXPECT_EQ(read::strictMoment(kAbsent, u"k"), std::nullopt);
    EXPECT_EQ(read::strictMoment(with(QStringLiteral("nope")), u"k"), std::nullopt);
    EXPECT_TRUE(fails([] { read::strictMoment(with(1714979289), u"k"); }));
}

// The epoch and an invalid QDateTime both count as not given. A plain ascending sort would put the
// epoch first, before each real date here, so `soonerGivenFirst` has to move it to the end.
TEST(ModelReading, DatesNotGivenSortLast)
{
    const QDateTime notGiven = epochMoment();
    const QDateTime early = QDateTime::fromSecsSinceEpoch(1'000'000'000);
    const QDateTime late = early.addSecs(60);
    EXPECT_FALSE(isGivenMoment(notGiven));
    EXPECT_FALSE(isGivenMoment(QDateTime()));
    EXPECT_TRUE(isGivenMoment(early));

    QList<QDateTime> moments{notGiven, late, notGiven, early};
    // The list holds the epoch twice, so the comparison also meets two equal elements. It must
    // call neither of them smaller, as the sort requires.
    std::stable_sort(moments.begin(), moments.end(), soonerGivenFirst);
    EXPECT_EQ(moments, (QList<QDateTime>{early, late, notGiven, notGiven}));
}

// `dayOf` carries excess days and months over: 2024 is a leap year with 29 February days, so day
// 30 becomes 1 March, and month 13 becomes January 2025. Text without three numeric parts gives 1
// January 1970.
TEST(ModelReading, DayRules)
{
    const struct
    {
        const char *text;
        QDate day;
    } cases[] = {
        {"2024-02-30", QDate(2024, 3, 1)},
        {"2024-13-01", QDate(2025, 1, 1)},
        {"2024-3-5", QDate(2024, 3, 5)},
        {"2024-03", QDate(1970, 1, 1)},
        {"", QDate(1970, 1, 1)},
        {"2024-03-x", QDate(1970, 1, 1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(dayOf(QString::fromLatin1(c.text)), c.day);
    }

    // `dayPrefix` reads the day at the front of longer text and is stricter than `dayOf`: a month
    // or day needs both digits, and 30 February gives none instead of rolling over.
    EXPECT_EQ(dayPrefix(QJsonValue(QStringLiteral("2024-07-01T10:00:00Z"))), QDate(2024, 7, 1));
    EXPECT_EQ(dayPrefix(QJsonValue(QStringLiteral("2024-07-1"))), std::nullopt);
    EXPECT_EQ(dayPrefix(QJsonValue(QStringLiteral("2024-02-30xx"))), std::nullopt);
    EXPECT_EQ(dayPrefix(QJsonValue(20240701)), std::nullopt);
}

// A capital after a small letter or a digit starts a new word, so "part2Speaking" becomes
// PART2_SPEAKING and the digit stays with the word before it. Names already in server form pass
// unchanged apart from the outer spaces.
TEST(ModelReading, ServerEnumName)
{
    const struct
    {
        const char *text;
        const char *server;
    } cases[] = {
        {"videoRequest", "VIDEO_REQUEST"},
        {"VIDEO_REQUEST", "VIDEO_REQUEST"},
        {"  VIDEO_REQUEST ", "VIDEO_REQUEST"},
        {"MCQ_SINGLE", "MCQ_SINGLE"},
        {"part2Speaking", "PART2_SPEAKING"},
        {"ieltsPart2Task", "IELTS_PART2_TASK"},
        {"percent", "PERCENT"},
        {"Referral", "REFERRAL"},
        {"   ", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(serverEnumName(QString::fromLatin1(c.text)), QString::fromLatin1(c.server));
    }
}

TEST(ModelReading, EnumRules)
{
    // The text is brought to server form before the lookup, so "betaGamma" and " BETA_GAMMA " find
    // the same entry. Unknown names and a missing key give Alpha; a number throws.
    const auto server = [](const QJsonObject &json) {
        return read::serverEnum(
            json, u"k", {{u"BETA_GAMMA", Kind::BetaGamma}, {u"DELTA", Kind::Delta}}, Kind::Alpha);
    };
    EXPECT_EQ(server(with(QStringLiteral("betaGamma"))), Kind::BetaGamma);
    EXPECT_EQ(server(with(QStringLiteral(" BETA_GAMMA "))), Kind::BetaGamma);
    EXPECT_EQ(server(with(QStringLiteral("delta"))), Kind::Delta);
    EXPECT_EQ(server(with(QStringLiteral("other"))), Kind::Alpha);
    EXPECT_EQ(server(kAbsent), Kind::Alpha);
    EXPECT_TRUE(fails([&] { server(with(2)); }));

    // Takes a position or a name. Positions lose their fraction, so 1.7 picks entry 1, and -1 or 3
    // falls outside the three names and gives Delta. Names match here despite differences in case
    // and underscores. A boolean throws.
    const auto indexed = [](const QJsonValue &value) {
        return read::indexedEnum(with(value), u"k", {u"alpha", u"betaGamma", u"delta"}, Kind::Delta);
    };
    EXPECT_EQ(indexed(1), Kind::BetaGamma);
    EXPECT_EQ(indexed(1.7), Kind::BetaGamma);
    EXPECT_EQ(indexed(3), Kind::Delta);
    EXPECT_EQ(indexed(-1), Kind::Delta);
    EXPECT_EQ(indexed(QStringLiteral("BETA_GAMMA")), Kind::BetaGamma);
    EXPECT_EQ(indexed(QStringLiteral("betagamma")), Kind::BetaGamma);
    EXPECT_EQ(indexed(QStringLiteral("alpha")), Kind::Alpha);
    EXPECT_EQ(indexed(QStringLiteral("zeta")), Kind::Delta);
    EXPECT_EQ(indexed(kNull), Kind::Delta);
    EXPECT_TRUE(fails([&] { indexed(true); }));

    // Compares the text as it stands, so "strong" misses STRONG. Unlike the two readers above, a
    // value of the wrong kind takes the fallback and does not throw.
    const auto exact = [](const QJsonValue &value) {
        return read::exactEnum(with(value), u"k", {{u"STRONG", Kind::BetaGamma}}, Kind::Alpha);
    };
    EXPECT_EQ(exact(QStringLiteral("STRONG")), Kind::BetaGamma);
    EXPECT_EQ(exact(QStringLiteral("strong")), Kind::Alpha);
    EXPECT_EQ(exact(7), Kind::Alpha);
}

// A missing record is none, but a value that is not an object fails `record`. `recordIfObject`
// treats that value as missing.
TEST(ModelReading, RecordRules)
{
    const QJsonObject item{{QStringLiteral("id"), QStringLiteral("a")}};
    EXPECT_EQ(read::record<Item>(with(item), u"k")->id, QStringLiteral("a"));
    EXPECT_EQ(read::record<Item>(kAbsent, u"k"), std::nullopt);
    EXPECT_TRUE(fails([] { read::record<Item>(with(QStringLiteral("x")), u"k"); }));
    EXPECT_EQ(read::recordIfObject<Item>(with(QStringLiteral("x")), u"k"), std::nullopt);
    EXPECT_TRUE(fails([] { read::requiredObject(kAbsent, u"k"); }));

    // Two of the four elements are objects. The loose list skips 5 and null and keeps the order of
    // the rest, while the strict list refuses the whole array further down.
    const QJsonValue mixed = parse(R"([{"id":"a"}, 5, null, {"id":"b"}])");
    const QList<Item> loose = read::recordList<Item>(mixed);
    // Must stop the test on a wrong size, since the next line reads index 1.
    ASSERT_EQ(loose.size(), 2);
    EXPECT_EQ(loose[1].id, QStringLiteral("b"));
    EXPECT_TRUE(read::recordList<Item>(parse("{}")).isEmpty());
    EXPECT_TRUE(read::recordList<Item>(kNull).isEmpty());
    // A failing item fails the whole list.
    EXPECT_TRUE(fails([] { read::recordList<Item>(parse(R"([{"id":"a"}, {"id":3}])")); }));

    EXPECT_TRUE(fails([&] { read::strictRecordList<Item>(mixed, u"k"); }));
    EXPECT_TRUE(fails([] { read::strictRecordList<Item>(parse("{}"), u"k"); }));
    EXPECT_TRUE(read::strictRecordList<Item>(kAbsent, u"k").isEmpty());
    EXPECT_EQ(read::strictRecordList<Item>(parse(R"([{"id":"a"}])"), u"k").size(), 1);
}

// The loose list keeps the text elements and drops the rest, and gives an empty list for a value
// that is no array. The strict list throws in both cases but accepts a missing key as empty.
TEST(ModelReading, TextListRules)
{
    EXPECT_EQ(read::textList(parse(R"(["a", 1, null, "b"])")),
        (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(read::textList(parse("\"a\"")).isEmpty());
    EXPECT_EQ(read::strictTextList(with(parse(R"(["a","b"])")), u"k").size(), 2);
    EXPECT_TRUE(read::strictTextList(kAbsent, u"k").isEmpty());
    EXPECT_TRUE(fails([] { read::strictTextList(with(parse(R"(["a", 1])")), u"k"); }));
    EXPECT_TRUE(fails([] { read::strictTextList(with(QStringLiteral("a")), u"k"); }));
}

// Of these addresses only the https one is kept, with its outer spaces removed. Another scheme
// gives none and leaves the record readable; only a value that is not text throws.
TEST(ModelReading, SecureAddress)
{
    const struct
    {
        const char *json;
        std::optional<QString> address;
    } cases[] = {
        {"\" https://cdn.example/a.jpg \"", QStringLiteral("https://cdn.example/a.jpg")},
        {"\"http://cdn.example/a.jpg\"", std::nullopt},
        {"\"file:///etc/passwd\"", std::nullopt},
        {"\"javascript:alert(1)\"", std::nullopt},
        {"null", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(read::secureAddress(with(parse(c.json)), u"k"), c.address);
    }
    EXPECT_TRUE(fails([] { read::secureAddress(with(4), u"k"); }));
}

// `moneyText` rounds to a whole number before it groups the digits in threes, so 999.5 gains a
// digit and a comma: "1,000". Halves move away from zero, which makes -1234.5 "-1,235".
TEST(ModelReading, FormattingHelpers)
{
    const struct
    {
        double amount;
        const char *text;
    } money[] = {
        {1234567.4, "1,234,567"},
        {999.5, "1,000"},
        {0, "0"},
        {100, "100"},
        {1000, "1,000"},
        {0.5, "1"},
        {-1234.5, "-1,235"},
    };
    for (const auto &c : money) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(moneyText(c.amount), QString::fromLatin1(c.text));
    }

    // 6.25 is exact in binary, so this is a true half. Formatting that rounds halves to even would
    // give 6.2.
    EXPECT_EQ(ieltsBand(6.25), QStringLiteral("6.3"));
    EXPECT_EQ(ieltsBand(7), QStringLiteral("7.0"));
    EXPECT_EQ(ieltsBand(6.5), QStringLiteral("6.5"));
    EXPECT_EQ(ieltsBand(std::nullopt), QStringLiteral("—"));

    EXPECT_EQ(roundHalfAway(2.5), 3);
    EXPECT_EQ(roundHalfAway(-2.5), -3);
    EXPECT_EQ(roundHalfAway(66.7), 67);
}

// A root field that is null fails for objects and lists alike, so callers do not receive an empty
// result in its place.
TEST(ModelReading, RootValues)
{
    const QJsonObject data{{QStringLiteral("Quorvel_tutorX"), kNull}};
    EXPECT_TRUE(fails([&] { read::rootObject(data, u"Quorvel_tutorX"); }));
    EXPECT_TRUE(fails([&] { read::rootList(data, u"Quorvel_tutorX"); }));
    // The checks above already prove that this call throws. It is repeated to look at the
    // exception itself, whose detail must name the field.
    try {
        read::rootObject(data, u"Quorvel_tutorX");
    } catch (const ModelReadException &error) {
        EXPECT_TRUE(error.detail().contains(QStringLiteral("Quorvel_tutorX")));
        // A local failure, none of the remote ones.
        EXPECT_EQ(dynamic_cast<const QvException *>(&error), nullptr);
    }
}
