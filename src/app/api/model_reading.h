#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <exception>
#include <initializer_list>
#include <optional>
#include <utility>

// The reading rules every record reader follows. Tolerant rules never fail;
// strict ones throw ModelReadException, which travels out of every enclosing
// reader and out of the backend operation. Absent and null are the same
// everywhere: a missing key reads as null.
namespace qv {

// A record broke a reading rule: the answer had a missing required key or a
// value of the wrong kind. A local failure, none of the three remote ones.
class ModelReadException : public std::exception
{
public:
    explicit ModelReadException(QString detail);
    const char *what() const noexcept override { return m_what.constData(); }
    // Which key and what was wrong, for the debug log.
    const QString &detail() const { return m_detail; }

private:
    QString m_detail;
    QByteArray m_what;
};

// The server's form of an enum name: trimmed, "_" before a capital that
// follows a lower-case letter or digit (only when the text has a lower-case
// letter at all), then upper-cased. "videoRequest" gives "VIDEO_REQUEST".
QString serverEnumName(QStringView text);

// Rounds halves away from zero, whatever the platform's formatter would do.
qint64 roundHalfAway(double value);

// Money text: the whole rupees (halves away from zero) with "," before every
// group of three digits: 1234567.4 gives "1,234,567", 999.5 gives "1,000".
QString moneyText(double amount);

// IELTS band text: exactly one decimal (halves away from zero), "—" for none.
QString ieltsBand(std::optional<double> band);

// An ISO-8601 date or date-time ("T" or a blank between, optional seconds,
// fraction and zone "Z"/±hh[:mm]) as local time; none when unparsable.
std::optional<QDateTime> parseIsoDateTime(QStringView text);

// The epoch, 1970-01-01 00:00:00 UTC, held as local time.
QDateTime epochMoment();

// Readers keep the epoch for a date the server did not give (an open-ended
// assignment, request or article). Such a date is shown as no date and sorts
// after every real one, never as the most urgent.
bool isGivenMoment(const QDateTime &moment);
// Soonest first, dates not given last; two not given are equal.
bool soonerGivenFirst(const QDateTime &a, const QDateTime &b);

// A day key "year-month-day" as a local date; out-of-range months and days
// roll over as calendar arithmetic does. Anything else gives 1 January 1970.
QDate dayOf(QStringView text);

// A text of at least 10 characters whose first 10 are an ISO date gives that
// date; anything else (also a non-text value) gives none.
std::optional<QDate> dayPrefix(const QJsonValue &value);

namespace read {

// The value under `key`; absent reads as null.
inline QJsonValue at(const QJsonObject &json, QStringView key)
{
    return json.value(key);
}

[[noreturn]] void fail(QStringView key, const char *expected);

// *required*: present and of the right kind, or the record fails.
QString requiredText(const QJsonObject &json, QStringView key);
QJsonObject requiredObject(const QJsonObject &json, QStringView key);

// *text*: taken unchanged; null gives the default; other kinds fail.
QString text(const QJsonObject &json, QStringView key, const QString &fallback = {});
std::optional<QString> optText(const QJsonObject &json, QStringView key);
// *trimmed text*: trimmed; null or blanks only give none.
std::optional<QString> trimmedText(const QJsonObject &json, QStringView key);

// *text form*: any value as text, keeping what was sent: a text unchanged;
// a whole number within the 64-bit range as its digits (3.0 gives "3", and
// integers beyond a double's precision stay exact); any other number in the
// shortest form that reads back the same ("0.1", "1e+20"); a flag as "true"
// or "false"; a list or an object as compact JSON. Null gives none.
std::optional<QString> textForm(const QJsonValue &value);

// *flag*: a boolean; null gives the default (or none).
bool flag(const QJsonObject &json, QStringView key, bool fallback = false);
std::optional<bool> optFlag(const QJsonObject &json, QStringView key);

// A JSON number truncated toward zero to a whole number; none when the value
// is no number or the whole number lies outside the 64-bit range.
std::optional<qint64> wholeNumber(const QJsonValue &value);

// *count*: a number truncated toward zero; null gives the default (or none).
// A number outside the 64-bit range fails like a value of another kind.
qint64 count(const QJsonObject &json, QStringView key, qint64 fallback = 0);
std::optional<qint64> optCount(const QJsonObject &json, QStringView key);
// *loose count*: a number truncated toward zero; anything else (a number
// outside the 64-bit range too) gives 0.
qint64 looseCount(const QJsonValue &value);
inline qint64 looseCount(const QJsonObject &json, QStringView key)
{
    return looseCount(json.value(key));
}

// *amount*: a number, or any other value's text form parsed as a real; 0
// when that fails.
double amount(const QJsonValue &value);
inline double amount(const QJsonObject &json, QStringView key)
{
    return amount(json.value(key));
}
// *amount or none*: none for null, else as *amount*.
std::optional<double> amountOrNone(const QJsonValue &value);
inline std::optional<double> amountOrNone(const QJsonObject &json, QStringView key)
{
    return amountOrNone(json.value(key));
}
// *strict amount*: a number; null gives the default (or none).
double strictAmount(const QJsonObject &json, QStringView key, double fallback = 0);
std::optional<double> optStrictAmount(const QJsonObject &json, QStringView key);

// *moment*: an ISO text as local time; null, unparsable text and other kinds
// give none.
std::optional<QDateTime> moment(const QJsonValue &value);
inline std::optional<QDateTime> moment(const QJsonObject &json, QStringView key)
{
    return moment(json.value(key));
}
inline QDateTime moment(const QJsonObject &json, QStringView key, const QDateTime &fallback)
{
    return moment(json.value(key)).value_or(fallback);
}
// *strict moment*: as *moment*, but a present value that is no text fails.
std::optional<QDateTime> strictMoment(const QJsonObject &json, QStringView key);

// *server enum*: the text in server form; none for null; other kinds fail.
std::optional<QString> serverEnumText(const QJsonObject &json, QStringView key);

template<typename E>
E serverEnum(const QJsonObject &json, QStringView key, std::initializer_list<std::pair<QStringView, E>> names,
    E fallback)
{
    const std::optional<QString> name = serverEnumText(json, key);
    if (!name)
        return fallback;
    for (const auto &[candidate, value] : names) {
        if (*name == candidate)
            return value;
    }
    return fallback;
}

// *indexed enum*, for enums numbered 0..n-1 whose names are given in
// declaration order: a number picks by position, a text matches a name
// without "_" and case; else the fallback. Neither number nor text fails.
int indexedEnumPosition(
    const QJsonValue &value, QStringView key, std::initializer_list<QStringView> names, int fallback);

template<typename E>
E indexedEnum(const QJsonObject &json, QStringView key, std::initializer_list<QStringView> names, E fallback)
{
    return static_cast<E>(indexedEnumPosition(json.value(key), key, names, static_cast<int>(fallback)));
}

// *exact enum*: the text compared unchanged; anything else gives the default.
template<typename E>
E exactEnum(const QJsonObject &json, QStringView key, std::initializer_list<std::pair<QStringView, E>> names,
    E fallback)
{
    const QJsonValue value = json.value(key);
    if (!value.isString())
        return fallback;
    const QString text = value.toString();
    for (const auto &[candidate, result] : names) {
        if (text == candidate)
            return result;
    }
    return fallback;
}

// *record*: an object read by `T::fromJson`; null gives none; other kinds fail.
template<typename T>
std::optional<T> record(const QJsonObject &json, QStringView key)
{
    const QJsonValue value = json.value(key);
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    if (!value.isObject())
        fail(key, "an object");
    return T::fromJson(value.toObject());
}

// A record read only when the value is an object; anything else gives none.
template<typename T>
std::optional<T> recordIfObject(const QJsonObject &json, QStringView key)
{
    const QJsonValue value = json.value(key);
    if (!value.isObject())
        return std::nullopt;
    return T::fromJson(value.toObject());
}

// *record list*: each object item read in order; other items skipped; a
// value that is no list gives an empty list.
template<typename T>
QList<T> recordList(const QJsonValue &value)
{
    QList<T> records;
    if (!value.isArray())
        return records;
    const QJsonArray items = value.toArray();
    records.reserve(items.size());
    for (const QJsonValue &item : items) {
        if (item.isObject())
            records.append(T::fromJson(item.toObject()));
    }
    return records;
}

template<typename T>
QList<T> recordList(const QJsonObject &json, QStringView key)
{
    return recordList<T>(json.value(key));
}

// *strict record list*: null gives an empty list; otherwise a list whose
// every item is an object, or the record fails.
QList<QJsonObject> strictObjects(const QJsonValue &value, QStringView key);

template<typename T>
QList<T> strictRecordList(const QJsonValue &value, QStringView key)
{
    const QList<QJsonObject> objects = strictObjects(value, key);
    QList<T> records;
    records.reserve(objects.size());
    for (const QJsonObject &object : objects)
        records.append(T::fromJson(object));
    return records;
}

template<typename T>
QList<T> strictRecordList(const QJsonObject &json, QStringView key)
{
    return strictRecordList<T>(json.value(key), key);
}

// *text list*: the text items in order; anything else gives an empty list.
QStringList textList(const QJsonValue &value);
inline QStringList textList(const QJsonObject &json, QStringView key)
{
    return textList(json.value(key));
}
// *strict text list*: null gives an empty list; otherwise a list of texts.
QStringList strictTextList(const QJsonObject &json, QStringView key);

// *secure address*: trimmed and kept only when it begins with "https://";
// null gives none; a value that is no text fails.
std::optional<QString> secureAddress(const QJsonObject &json, QStringView key);

// The root value of an operation's answer. A value that is not an object
// (null included) fails the operation.
QJsonObject rootObject(const QJsonObject &data, QStringView rootField);
// The root list; null and other kinds fail the operation.
QJsonArray rootList(const QJsonObject &data, QStringView rootField);

} // namespace read
} // namespace qv
