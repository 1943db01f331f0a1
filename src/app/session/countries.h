#pragma once

#include <QList>
#include <QString>

#include <chrono>

namespace qv {

// One row of the built-in country table. Rows are equal when their ISO codes are.
struct Country
{
    QString iso; // ISO 3166-1 alpha-2, capitals ("IN")
    QString name; // English short name, shown in both languages
    QString dial; // international dial code, digits only ("91")

    friend bool operator==(const Country &a, const Country &b) { return a.iso == b.iso; }
};

size_t qHash(const Country &country, size_t seed = 0) noexcept;

// The whole table, alphabetical by English name (accents sorted as plain letters).
const QList<Country> &allCountries();
// Whether `prefix` is the dial code of some row.
bool isDialCode(const QString &prefix);
// The row of an ISO code (trimmed, any case); India when there is none.
Country countryOf(const QString &code);
// The rows whose name contains the query, whose ISO code is the query, or
// whose dial code starts with the query's digits; table order.
QList<Country> searchCountries(const QString &query);
// The country the sign-in screen starts with for a time-zone offset:
// the United States for UTC-10:00 to UTC-03:30, India otherwise.
Country defaultCountry(std::chrono::seconds timeZoneOffset);

} // namespace qv
