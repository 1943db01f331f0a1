/*
 * Checks the country table, the ways to pick a country from it, and the phone number rules that
 * build on its dial codes. Expected counts are exact, so adding or removing a country means
 * working out the totals in the shape and search tests again.
 */
#include "session/countries.h"
#include "session/phone_numbers.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace qv;
using namespace std::chrono_literals;

namespace {

Country india()
{
    return countryOf(QStringLiteral("IN"));
}
// A mistyped code in these helpers would not fail by itself: countryOf() would quietly give India.
Country us()
{
    return countryOf(QStringLiteral("US"));
}
Country uk()
{
    return countryOf(QStringLiteral("GB"));
}

QStringList isoCodes(const QList<Country> &countries)
{
    QStringList codes;
    for (const Country &country : countries)
        codes.append(country.iso);
    return codes;
}

} // namespace

TEST(Countries, TableShape)
{
    const auto &table = allCountries();
    ASSERT_EQ(table.size(), 204);
    QSet<QString> dials;
    int northAmerican = 0;
    for (const Country &country : table) {
        dials.insert(country.dial);
        EXPECT_LE(country.dial.size(), 3) << country.iso.toStdString();
        northAmerican += country.dial == QLatin1String("1");
    }
    // The 17 countries with dial code 1 share one entry. The other 187 have 186 codes between
    // them, so exactly one more code is shared by two countries.
    EXPECT_EQ(dials.size(), 187);
    EXPECT_EQ(northAmerican, 17);
    // Accented names sort as their plain letters.
    EXPECT_LT(table.indexOf(countryOf(QStringLiteral("CI"))), table.indexOf(countryOf(QStringLiteral("HR"))));
    EXPECT_LT(table.indexOf(countryOf(QStringLiteral("ST"))), table.indexOf(countryOf(QStringLiteral("SA"))));
    EXPECT_LT(table.indexOf(countryOf(QStringLiteral("TR"))), table.indexOf(countryOf(QStringLiteral("TM"))));
}

TEST(Countries, CountryOfFallsBackToIndia)
{
    // Spaces around the code and its case are ignored.
    EXPECT_EQ(countryOf(QStringLiteral(" us ")).name, QStringLiteral("United States"));
    EXPECT_EQ(countryOf(QStringLiteral("ZZ")).iso, QStringLiteral("IN"));
    EXPECT_EQ(countryOf(QString()).iso, QStringLiteral("IN"));
}

TEST(Countries, DefaultCountryByOffset)
{
    struct Case
    {
        std::chrono::seconds offset;
        const char *iso;
    };
    // The US range runs from -10 h to -3 h 30 min, both ends included; other offsets give India.
    // One second short of -3 h 30 min is already India, while 59 seconds past -10 h is still the
    // US.
    const Case cases[] = {{5h + 30min, "IN"}, {-5h, "US"}, {-3h - 30min, "US"}, {-10h, "US"}, {-3h, "IN"},
        {-11h, "IN"}, {0s, "IN"}, {-3h - 29min - 59s, "IN"}, {-10h - 59s, "US"}};
    for (const Case &c : cases)
        EXPECT_EQ(defaultCountry(c.offset).iso, QLatin1String(c.iso)) << c.offset.count();
}

TEST(Countries, Search)
{
    struct Case
    {
        const char *query;
        qsizetype count;
        QStringList mustHave;
    };
    // Digits match from the start of the dial code: "1" finds the 17 countries with code 1 but not
    // India's 91. Spaces inside a query are kept, so "+ 9 1" finds nothing. Accents count here,
    // unlike in the sort order, so "cote" misses what "côte" finds.
    const QList<Case> cases{
        {"", 204, {}},
        {"   ", 204, {}},
        {"ind", 2, {QStringLiteral("IN"), QStringLiteral("ID")}},
        {"in", 29, {QStringLiteral("IN")}},
        {"gb", 1, {QStringLiteral("GB")}},
        {"+91", 1, {QStringLiteral("IN")}},
        {"44", 1, {QStringLiteral("GB")}},
        {"1", 17, {QStringLiteral("US"), QStringLiteral("CA")}},
        {"9", 30, {QStringLiteral("IN")}},
        {"+ 9 1", 0, {}},
        {"côte", 1, {QStringLiteral("CI")}},
        {"cote", 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.query);
        const QList<Country> found = searchCountries(QString::fromUtf8(c.query));
        EXPECT_EQ(found.size(), c.count);
        for (const QString &iso : c.mustHave)
            EXPECT_TRUE(isoCodes(found).contains(iso)) << iso.toStdString();
    }
    // Comparing whole lists also proves that an empty search keeps the table's order.
    EXPECT_EQ(searchCountries(QString()), allCountries());
}

TEST(PhoneNumbers, FullPhoneAndValidity)
{
    struct Case
    {
        Country country;
        const char *typed;
        const char *full;
        bool valid;
    };
    // A leading plus overrides the chosen country, while leading zeros are dropped, even two of
    // them. Length is judged on the full number: for the UK 9 and 15 digits pass, 7 and 16 do not.
    // India is stricter, as its 11 digits in 91987654321 fail.
    const QList<Case> cases{
        {india(), "  98765 43210 ", "919876543210", true},
        {india(), "09876543210", "919876543210", true},
        {india(), "009876543210", "919876543210", true},
        {india(), "+44 7911 123456", "447911123456", true},
        {us(), "+44 7911 123456", "447911123456", true},
        {us(), "000", "1", false},
        {india(), "987654321", "91987654321", false},
        {us(), "2025550123", "12025550123", true},
        {uk(), "7911123", "447911123", true},
        {uk(), "7911123456789", "447911123456789", true},
        {uk(), "79111234567890", "4479111234567890", false},
        {uk(), "79111", "4479111", false},
        {india(), "abc", "91", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(fullPhone(c.country, QString::fromUtf8(c.typed)), QLatin1String(c.full));
        EXPECT_EQ(isValidPhoneIn(c.country, QString::fromUtf8(c.typed)), c.valid);
    }
    EXPECT_EQ(sentPhone(QStringLiteral("919876543210")), QStringLiteral("+919876543210"));
}

TEST(PhoneNumbers, ShowAndMask)
{
    struct Case
    {
        const char *in;
        const char *shown;
    };
    // Ten bare digits are taken as Indian, even 2025550123. Masking covers the part after the dial
    // code, keeping its first two and last three digits.
    const Case shows[] = {
        {"no digits", ""},
        {"9876543210", "+91 98XXXXX210"},
        {"+91 98765 43210", "+91 98XXXXX210"},
        {"447911123456", "+44 79XXXXX456"},
        {"12025550123", "+1 20XXXXX123"},
        {"79161234567", "+7 91XXXXX567"},
        {"12345", "+12345"},
        {"2025550123", "+91 20XXXXX123"},
    };
    for (const Case &c : shows)
        EXPECT_EQ(showPhone(QString::fromUtf8(c.in)), QString::fromUtf8(c.shown)) << c.in;

    EXPECT_EQ(maskPhone(QStringLiteral("12345")), QStringLiteral("12345"));
    // maskPhone() does not split off the dial code: of 12 digits it keeps 2 and 3 and hides 7.
    // Five digits leave nothing to hide.
    EXPECT_EQ(maskPhone(QStringLiteral("447911123456")), QStringLiteral("44XXXXXXX456"));
}
