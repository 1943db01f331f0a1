/*
 * Converts loosely typed JSON values and texts into checked C++ values, and formats numbers for
 * display. The first half holds plain helpers for enum names, rounding and dates, and the read
 * namespace builds on them. There the readers with a default call their optional twins, which look
 * up the key, treat absent and null alike and check the kind. A broken strict rule ends in fail,
 * whose exception leaves the enclosing record reader; tolerant readers return none, 0 or an empty
 * list instead. No function keeps state between calls.
 */
#include "api/model_reading.h"

#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <cmath>
#include <limits>

namespace qv {

// m_what is built from m_detail, not from the parameter, which has been moved from by then. This
// relies on m_detail being declared before m_what. Storing the bytes keeps the pointer from what()
// valid as long as the exception lives.
ModelReadException::ModelReadException(QString detail)
    : m_detail(std::move(detail)), m_what(QByteArrayLiteral("Unreadable answer: ") + m_detail.toUtf8())
{ }

QString serverEnumName(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    const auto isLower = [](QChar c) { return c >= u'a' && c <= u'z'; };
    const auto isUpper = [](QChar c) { return c >= u'A' && c <= u'Z'; };
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    // Without this test an all-capitals name with a digit would be split: "PART2A" would become
    // "PART2_A" instead of staying as it is.
    bool hasLower = false;
    for (QChar c : trimmed)
        hasLower = hasLower || isLower(c);
    QString result;
    result.reserve(trimmed.size() + 4);
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        // Looks at the source text, not at the result, so "part2Test" gives "PART2_TEST", and
        // "video_Request" gets no second "_".
        if (hasLower && i > 0 && isUpper(c) && (isLower(trimmed[i - 1]) || isDigit(trimmed[i - 1])))
            result.append(u'_');
        result.append(c);
    }
    return result.toUpper();
}

qint64 roundHalfAway(double value)
{
    // std::round already rounds halves away from zero; only the range needs care.
    const double rounded = std::round(value);
    // NaN would pass both range tests below, and casting it to an integer is undefined.
    if (std::isnan(rounded))
        return 0;
    // The limit lies a little below 2^63 (about 9.223e18), so whatever reaches the cast fits;
    // values from 9.2e18 up saturate.
    if (rounded >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (rounded <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(rounded);
}

QString moneyText(double amount)
{
    const qint64 whole = roundHalfAway(amount);
    // Negating as unsigned gives the right magnitude even for the lowest qint64, whose negation
    // does not fit a qint64.
    const QString digits = QString::number(whole < 0 ? -static_cast<quint64>(whole) : quint64(whole));
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 1);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left form whole groups: in "1234567" before the 2 (six
        // left) and the 5 (three left). The test on i keeps "123456" from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped.append(u',');
        grouped.append(digits[i]);
    }
    // The sign comes from the rounded value, so -0.4 gives "0", not "-0".
    return whole < 0 ? u'-' + grouped : grouped;
}

QString ieltsBand(std::optional<double> band)
{
    if (!band)
        return QStringLiteral("—");
    // Rounding in whole tenths fixes the decimal before any formatting: 6.25 becomes 62.5, then
    // 63, and prints as "6.3".
    const qint64 tenths = roundHalfAway(*band * 10);
    const quint64 magnitude = tenths < 0 ? -static_cast<quint64>(tenths) : quint64(tenths);
    // The sign is written separately because the whole part can be 0: -3 tenths would otherwise
    // print as "0.3".
    return QStringLiteral("%1%2.%3")
        .arg(tenths < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 10)
        .arg(magnitude % 10);
}

std::optional<QDateTime> parseIsoDateTime(QStringView text)
{
    // Groups 1 to 3 are the date, 4 and 5 hour and minute, 6 seconds, 7 the fraction, 8 the zone.
    // The zone sits inside the time part, so a date alone cannot carry one.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?(Z|[+-]\d{2}(?::?\d{2})?)?)?$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const auto number = [&match](int group) { return match.capturedView(group).toInt(); };
    const QDate date(number(1), number(2), number(3));
    // The pattern checks digits only; 30 February gets this far and is refused here.
    if (!date.isValid())
        return std::nullopt;
    if (!match.hasCaptured(4))
        return QDateTime(date, QTime(0, 0));

    int millis = 0;
    // Digits past the third are cut, not rounded, and short fractions are padded: ".5" gives 500
    // ms, ".1239" gives 123.
    if (match.hasCaptured(7))
        millis = match.captured(7).left(3).leftJustified(3, u'0').toInt();
    const QTime time(number(4), number(5), match.hasCaptured(6) ? number(6) : 0, millis);
    if (!time.isValid())
        return std::nullopt;
    // Without a zone the clock time is taken as local already.
    if (!match.hasCaptured(8))
        return QDateTime(date, time);

    const QStringView zone = match.capturedView(8);
    int offsetSeconds = 0;
    if (zone != u"Z") {
        // Dropping the colon makes "+05:30" and "+0530" alike; "+05" leaves two digits and so 0
        // minutes.
        const QString digits = zone.mid(1).toString().remove(u':');
        const int hours = digits.left(2).toInt();
        const int minutes = digits.size() > 2 ? digits.mid(2, 2).toInt() : 0;
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        offsetSeconds = (hours * 3600 + minutes * 60) * (zone.startsWith(u'-') ? -1 : 1);
    }
    // The offset is subtracted to reach UTC: 10:00+05:30 is 19800 seconds ahead, so 04:30 UTC,
    // which is then shown in local time.
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds).toLocalTime();
}

QDateTime epochMoment()
{
    return QDateTime::fromSecsSinceEpoch(0).toLocalTime();
}

// An invalid moment counts as not given, and so does a real one that falls exactly on the epoch.
bool isGivenMoment(const QDateTime &moment)
{
    return moment.isValid() && moment.toMSecsSinceEpoch() != 0;
}

bool soonerGivenFirst(const QDateTime &a, const QDateTime &b)
{
    const bool aGiven = isGivenMoment(a);
    const bool bGiven = isGivenMoment(b);
    if (aGiven != bGiven)
        return aGiven;
    // Two moments not given yield false in both directions, which keeps the strict ordering that
    // sorting needs.
    return aGiven && a < b;
}

QDate dayOf(QStringView text)
{
    const QDate epoch(1970, 1, 1);
    const QList<QStringView> parts = text.split(u'-');
    // A leading minus adds an empty part, so a negative year ends here. Padding is not required:
    // "2024-3-5" is accepted.
    if (parts.size() != 3)
        return epoch;
    int numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        numbers[i] = parts[i].toInt(&ok);
        if (!ok)
            return epoch;
    }
    // Month and day roll over as calendar arithmetic does: month 13 is
    // January of the next year, 30 February is 1 or 2 March.
    const QDate start(numbers[0], 1, 1);
    if (!start.isValid())
        return epoch;
    // Months are added while the day is still 1, so addMonths has no day to clip; the days follow.
    // "2024-02-30" goes to 1 February, then 29 days on to 1 March.
    const QDate date = start.addMonths(numbers[1] - 1).addDays(qint64(numbers[2]) - 1);
    return date.isValid() ? date : epoch;
}

std::optional<QDate> dayPrefix(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    if (text.size() < 10)
        return std::nullopt;
    // The rest of the text is ignored and no zone is applied: "2024-05-01T23:30:00Z" gives 1 May
    // everywhere.
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

namespace read {

namespace {

// QJsonObject::value returns undefined for an absent key, so testing both makes absent and null
// equal.
bool isNull(const QJsonValue &value)
{
    return value.isNull() || value.isUndefined();
}

} // namespace

std::optional<QString> textForm(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        // Integers come back exactly, beyond what a double holds; -2^63 is
        // the one whole number that looks like the sentinel.
        constexpr qint64 notWhole = std::numeric_limits<qint64>::min();
        const qint64 whole = value.toInteger(notWhole);
        if (whole != notWhole || value.toDouble() == -0x1p63)
            return QString::number(whole);
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default:
        return std::nullopt;
    }
}

std::optional<qint64> wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    // Whole numbers come back exactly, beyond what a double holds.
    constexpr qint64 notWhole = std::numeric_limits<qint64>::min();
    const qint64 exact = value.toInteger(notWhole);
    // A true -2^63 equals the sentinel and falls through, but the double path below returns the
    // same number.
    if (exact != notWhole)
        return exact;
    // -2^63 is the lowest double inside the range and 2^63 the lowest above
    // it; NaN fails both tests.
    const double truncated = std::trunc(value.toDouble());
    if (!(truncated >= -0x1p63 && truncated < 0x1p63))
        return std::nullopt;
    return static_cast<qint64>(truncated);
}

// Both places are filled in one call, so a "%2" inside the key is not replaced in turn. Callers
// need no return after it, as it only leaves by throwing.
void fail(QStringView key, const char *expected)
{
    throw ModelReadException(QStringLiteral("\"%1\" is not %2").arg(key, QLatin1String(expected)));
}

// An empty text passes; only an absent key, null or another kind fails.
QString requiredText(const QJsonObject &json, QStringView key)
{
    const QJsonValue value = json.value(key);
    if (!value.isString())
        fail(key, "a text");
    return value.toString();
}

QJsonObject requiredObject(const QJsonObject &json, QStringView key)
{
    const QJsonValue value = json.value(key);
    if (!value.isObject())
        fail(key, "an object");
    return value.toObject();
}

// The default covers null only; a value of the wrong kind has already thrown inside optText.
QString text(const QJsonObject &json, QStringView key, const QString &fallback)
{
    return optText(json, key).value_or(fallback);
}

std::optional<QString> optText(const QJsonObject &json, QStringView key)
{
    const QJsonValue value = json.value(key);
    if (isNull(value))
        return std::nullopt;
    if (!value.isString())
        fail(key, "a text");
    return value.toString();
}

std::optional<QString> trimmedText(const QJsonObject &json, QStringView key)
{
    const std::optional<QString> raw = optText(json, key);
    if (!raw)
        return std::nullopt;
    const QString trimmed = raw->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

bool flag(const QJsonObject &json, QStringView key, bool fallback)
{
    return optFlag(json, key).value_or(fallback);
}

// Nothing is converted: 0, 1 and the text "true" all fail.
std::optional<bool> optFlag(const QJsonObject &json, QStringView key)
{
    const QJsonValue value = json.value(key);
    if (isNull(value))
        return std::nullopt;
    if (!value.isBool())
        fail(key, "a flag");
    return value.toBool();
}

qint64 count(const QJsonObject &json, QStringView key, qint64 fallback)
{
    return optCount(json, key).value_or(fallback);
}

std::optional<qint64> optCount(const QJsonObject &json, QStringView key)
{
    const QJsonValue value = json.value(key);
    if (isNull(value))
        return std::nullopt;
    if (!value.isDouble())
        fail(key, "a number");
    // The kind was checked above, so none here can only mean a number out of range, which gets its
    // own message.
    const std::optional<qint64> whole = wholeNumber(value);
    if (!whole)
        fail(key, "a number in the 64-bit range");
    return *whole;
}

qint64 looseCount(const QJsonValue &value)
{
    return wholeNumber(value).value_or(0);
}

double amount(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    if (isNull(value))
        return 0;
    bool ok = false;
    const double parsed = textForm(value).value_or(QString()).trimmed().toDouble(&ok);
    return ok && std::isfinite(parsed) ? parsed : 0;
}

std::optional<double> amountOrNone(const QJsonValue &value)
{
    if (isNull(value))
        return std::nullopt;
    // A present value that cannot be read gives 0, not none.
    return amount(value);
}

double strictAmount(const QJsonObject &json, QStringView key, double fallback)
{
    return optStrictAmount(json, key).value_or(fallback);
}

// Stricter than amount: the text "3.5" fails here instead of being parsed.
std::optional<double> optStrictAmount(const QJsonObject &json, QStringView key)
{
    const QJsonValue value = json.value(key);
    if (isNull(value))
        return std::nullopt;
    if (!value.isDouble())
        fail(key, "a number");
    return value.toDouble();
}

std::optional<QDateTime> moment(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    return parseIsoDateTime(value.toString());
}

// Only the kind is strict; a text that is no ISO moment still gives none.
std::optional<QDateTime> strictMoment(const QJsonObject &json, QStringView key)
{
    const QJsonValue value = json.value(key);
    if (isNull(value))
        return std::nullopt;
    if (!value.isString())
        fail(key, "a moment text");
    return parseIsoDateTime(value.toString());
}

std::optional<QString> serverEnumText(const QJsonObject &json, QStringView key)
{
    const std::optional<QString> raw = optText(json, key);
    if (!raw)
        return std::nullopt;
    // A blank text gives an empty name, not none.
    return serverEnumName(*raw);
}

int indexedEnumPosition(
    const QJsonValue &value, QStringView key, std::initializer_list<QStringView> names, int fallback)
{
    if (value.isDouble()) {
        const std::optional<qint64> position = wholeNumber(value);
        // The number is truncated first: with three names 1.9 picks the second, while 3 and -1
        // give the fallback.
        return position && *position >= 0 && *position < qint64(names.size()) ? int(*position) : fallback;
    }
    if (isNull(value))
        return fallback;
    if (!value.isString())
        fail(key, "a number or text");
    // "VIDEO_REQUEST" and "videoRequest" both become "videorequest". The candidates are only
    // lower-cased, so a name given with "_" could not match.
    const QString wanted = serverEnumName(value.toString()).remove(u'_').toLower();
    int position = 0;
    for (QStringView name : names) {
        if (wanted == name.toString().toLower())
            return position;
        ++position;
    }
    return fallback;
}

QList<QJsonObject> strictObjects(const QJsonValue &value, QStringView key)
{
    QList<QJsonObject> objects;
    if (isNull(value))
        return objects;
    if (!value.isArray())
        fail(key, "a list");
    const QJsonArray items = value.toArray();
    objects.reserve(items.size());
    for (const QJsonValue &item : items) {
        // One item of another kind, null included, fails the whole list, unlike recordList, which
        // skips it.
        if (!item.isObject())
            fail(key, "a list of objects");
        objects.append(item.toObject());
    }
    return objects;
}

QStringList textList(const QJsonValue &value)
{
    QStringList texts;
    // toArray gives an empty array for any other kind, so no check is needed.
    const QJsonArray items = value.toArray();
    for (const QJsonValue &item : items) {
        if (item.isString())
            texts.append(item.toString());
    }
    return texts;
}

QStringList strictTextList(const QJsonObject &json, QStringView key)
{
    const QJsonValue value = json.value(key);
    QStringList texts;
    if (isNull(value))
        return texts;
    if (!value.isArray())
        fail(key, "a list");
    const QJsonArray items = value.toArray();
    for (const QJsonValue &item : items) {
        if (!item.isString())
            fail(key, "a list of texts");
        texts.append(item.toString());
    }
    return texts;
}

std::optional<QString> secureAddress(const QJsonObject &json, QStringView key)
{
    const std::optional<QString> raw = optText(json, key);
    if (!raw)
        return std::nullopt;
    const QString trimmed = raw->trimmed();
    // The comparison is case-sensitive and comes after trimming; another scheme gives none rather
    // than a failure.
    if (!trimmed.startsWith(QLatin1String("https://")))
        return std::nullopt;
    return trimmed;
}

QJsonObject rootObject(const QJsonObject &data, QStringView rootField)
{
    return requiredObject(data, rootField);
}

QJsonArray rootList(const QJsonObject &data, QStringView rootField)
{
    const QJsonValue value = data.value(rootField);
    // Null fails here, whereas strictObjects and strictTextList read it as an empty list.
    if (!value.isArray())
        fail(rootField, "a list");
    return value.toArray();
}

} // namespace read
} // namespace qv
