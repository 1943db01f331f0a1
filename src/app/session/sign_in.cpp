#include "session/sign_in.h"

#include "api/checked_math.h"
#include "json/json_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QRegularExpression>
#include <QTimeZone>

#include <limits>

namespace qv {

using namespace std::chrono;

Moment momentOf(const QDateTime &dateTime)
{
    // A Moment's microseconds end about 292,000 years from 1970; a time past
    // that stays at the end on its own side, so a stored year far in the past
    // never wraps into one far in the future (a sign-in that never expires).
    constexpr qint64 limit = std::numeric_limits<qint64>::max() / 1000;
    const qint64 ms = dateTime.toMSecsSinceEpoch();
    if (ms > limit)
        return Moment::max();
    if (ms < -limit)
        return Moment::min();
    return Moment(milliseconds(ms));
}

QDateTime toDateTime(Moment moment)
{
    const auto ms = floor<milliseconds>(moment.time_since_epoch());
    return QDateTime::fromMSecsSinceEpoch(ms.count(), Qt::UTC);
}

namespace {

constexpr qint64 kMicrosPerSecond = 1'000'000;

// `seconds` and `micros` (0 to 999,999) after them, at the end of the range
// when the sum lies beyond it. For a negative `seconds` the sum is taken from
// the second after it, so that the moments of the range's first second, whose
// whole second lies before the range, are reached exactly.
Moment momentAt(qint64 seconds, qint64 micros)
{
    constexpr qint64 last = std::numeric_limits<qint64>::max();
    constexpr qint64 first = std::numeric_limits<qint64>::min();
    const bool before = seconds < 0;
    qint64 whole = 0;
    if (qMulOverflow(before ? seconds + 1 : seconds, kMicrosPerSecond, &whole))
        return Moment(microseconds(before ? first : last));
    return Moment(microseconds(saturatingAdd(whole, before ? micros - kMicrosPerSecond : micros)));
}

} // namespace

std::optional<Moment> parseIsoMoment(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)"
        R"(( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const auto number = [&match](int group) { return match.captured(group).toInt(); };
    const QDate date(number(1), number(2), number(3));
    const QTime time(number(4), number(5), number(6));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QString fraction = match.captured(7).left(6).leftJustified(6, QLatin1Char('0'));
    const microseconds micros(fraction.toLongLong());

    QDateTime dateTime;
    if (match.captured(8).isEmpty()) {
        dateTime = QDateTime(date, time, Qt::LocalTime);
    } else {
        int offsetSeconds = 0;
        if (!match.captured(9).isEmpty()) {
            offsetSeconds = number(10) * 3600 + number(11) * 60;
            if (match.captured(9) == QLatin1String("-"))
                offsetSeconds = -offsetSeconds;
        }
        dateTime = QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
    }
    if (!dateTime.isValid())
        return std::nullopt;
    return momentAt(dateTime.toSecsSinceEpoch(), micros.count());
}

QString formatIsoMoment(Moment moment)
{
    // Split without counting the whole second in microseconds: in the range's
    // first second the whole second before it is beyond what a qint64 holds.
    qint64 whole = moment.time_since_epoch().count() / kMicrosPerSecond;
    qint64 micros = moment.time_since_epoch().count() % kMicrosPerSecond;
    if (micros < 0) {
        whole -= 1;
        micros += kMicrosPerSecond;
    }
    QString text
        = QDateTime::fromSecsSinceEpoch(whole, Qt::UTC).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss."));
    text += QStringLiteral("%1").arg(micros / 1000, 3, 10, QLatin1Char('0'));
    if (micros % 1000 != 0)
        text += QStringLiteral("%1").arg(micros % 1000, 3, 10, QLatin1Char('0'));
    text += QLatin1Char('Z');
    return text;
}

namespace {

[[noreturn]] void fail(const char *field)
{
    throw SignInFormatException(
        std::string("sign-in field \"") + field + "\" is missing or of the wrong type");
}

QString required(const QJsonObject &json, const char *field)
{
    const QJsonValue value = json.value(QLatin1String(field));
    if (!value.isString())
        fail(field);
    return value.toString();
}

std::optional<QString> optional(const QJsonObject &json, const char *field)
{
    const QJsonValue value = json.value(QLatin1String(field));
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        fail(field);
    return value.toString();
}

} // namespace

SignIn SignIn::fromJson(const QJsonObject &json)
{
    SignIn signIn;
    signIn.coachingCode = required(json, "coachingCode");
    signIn.coachingName = optional(json, "coachingName");
    signIn.studentId = required(json, "studentId");
    signIn.name = optional(json, "name").value_or(QString());
    signIn.phone = optional(json, "phone").value_or(QString());
    signIn.token = required(json, "token");
    const std::optional<Moment> expiresAt = parseIsoMoment(required(json, "expiresAt"));
    if (!expiresAt)
        fail("expiresAt");
    signIn.expiresAt = *expiresAt;
    return signIn;
}

QByteArray SignIn::toJsonText() const
{
    // The stored form keeps its documented key order.
    return jsonText::Object()
        .add(QStringLiteral("coachingCode"), coachingCode)
        .raw(QStringLiteral("coachingName"), jsonText::of(coachingName))
        .add(QStringLiteral("studentId"), studentId)
        .add(QStringLiteral("name"), name)
        .add(QStringLiteral("phone"), phone)
        .add(QStringLiteral("token"), token)
        .add(QStringLiteral("expiresAt"), formatIsoMoment(expiresAt))
        .text();
}

QString SignIn::coachingLabel() const
{
    return coachingName && !coachingName->isEmpty() ? *coachingName : coachingCode;
}

SignIn SignIn::withToken(QString newToken, Moment newExpiresAt) const
{
    SignIn copy = *this;
    copy.token = std::move(newToken);
    copy.expiresAt = newExpiresAt;
    return copy;
}

std::optional<SignIn> Sessions::active() const
{
    if (signIns.isEmpty())
        return std::nullopt;
    if (activeCode) {
        for (const SignIn &signIn : signIns) {
            if (signIn.coachingCode == *activeCode)
                return signIn;
        }
    }
    return signIns.first();
}

} // namespace qv
