#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>
#include <stdexcept>

namespace qv {

// An instant with the microseconds that stored "expiresAt" texts may carry.
using Moment = std::chrono::sys_time<std::chrono::microseconds>;

// A time outside the range of Moment (about 292,000 years either side of
// 1970) gives the end of the range on its side.
Moment momentOf(const QDateTime &dateTime);
QDateTime toDateTime(Moment moment);
// An ISO 8601 date-time ("2025-03-01T10:00:00.123456Z", "2025-03-01 10:00",
// "20250301T100000+0530", …); a text without a zone is local time. Digits of
// a fraction beyond microseconds are dropped; a time beyond the range of
// Moment gives the end of the range on its side. None when the text is not
// one.
std::optional<Moment> parseIsoMoment(const QString &text);
// The instant in UTC as "YYYY-MM-DDTHH:MM:SS.mmmZ", with three more digits
// when the microseconds are not zero (the year with a sign and more digits
// where needed). Every Moment, the ends of the range too, reads back from it
// unchanged.
QString formatIsoMoment(Moment moment);

// A stored sign-in that cannot be read.
class SignInFormatException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One signed-in coaching. Immutable by use.
struct SignIn
{
    QString coachingCode;
    std::optional<QString> coachingName;
    QString studentId;
    QString name;
    QString phone;
    // The access token (a JSON Web Token). Never logged.
    QString token;
    Moment expiresAt;

    // Strict: a missing required field, a value of the wrong JSON type or an
    // "expiresAt" that is not a date-time throws SignInFormatException.
    static SignIn fromJson(const QJsonObject &json);
    // The stored form, keys in the order "coachingCode", "coachingName",
    // "studentId", "name", "phone", "token", "expiresAt".
    QByteArray toJsonText() const;

    // `coachingName` when present and not empty, else `coachingCode`.
    QString coachingLabel() const;
    // True while `expiresAt` lies strictly after `now`.
    bool isLive(Moment now) const { return expiresAt > now; }
    SignIn withToken(QString newToken, Moment newExpiresAt) const;

    bool operator==(const SignIn &) const = default;
};

// The stored sign-ins, newest first, and which one is active.
struct Sessions
{
    QList<SignIn> signIns;
    std::optional<QString> activeCode;

    // The sign-in whose code is `activeCode`, else the first; none when empty.
    std::optional<SignIn> active() const;
    bool signedIn() const { return !signIns.isEmpty(); }

    bool operator==(const Sessions &) const = default;
};

// The server ended a sign-in: whose, and the reason it gave ("LIMIT",
// "STAFF", "ALL_DEVICES", "STUDENT" or another text).
struct SignedOutNotice
{
    QString coachingLabel;
    QString signedOut;

    bool operator==(const SignedOutNotice &) const = default;
};

} // namespace qv
