#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace qv {

struct Store;

// The answer of verifying a one-time code or renewing a token.
struct StudentLogin
{
    QString accessToken;
    // When absent, 30 days after `now`.
    QDateTime expiresAt;
    QString studentId;
    QString displayName;

    static StudentLogin fromJson(
        const QJsonObject &json, const QDateTime &now = QDateTime::currentDateTime());
};

// A coaching found by its code, built from its store.
struct CoachingInfo
{
    QString code;
    std::optional<QString> name;
    bool hasCourses = false;

    static CoachingInfo fromStore(const Store &store);
};

} // namespace qv
