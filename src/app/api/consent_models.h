#pragma once

#include "api/profile_models.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace qv {

// One consent the coaching asks of the student: its own question (kind
// "CUSTOM") or a policy such as updated terms.
struct MyConsent
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString body MEMBER body CONSTANT)
    Q_PROPERTY(bool mandatory MEMBER mandatory CONSTANT)
    Q_PROPERTY(qint64 revision MEMBER revision CONSTANT)
    Q_PROPERTY(QString status MEMBER status CONSTANT)
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(bool isPolicy READ isPolicy CONSTANT)

public:
    QString id;
    QString title;
    QString body;
    bool mandatory = false;
    qint64 revision = 1;
    // "PENDING" when the server gave none; also "ACCEPTED", "DECLINED",
    // "WITHDRAWN" or whatever else the server says.
    QString status;
    std::optional<QDateTime> answeredAt;
    bool canWithdraw = false;
    // "CUSTOM" when the server gave none (always, on a backend without
    // consent kinds).
    QString kind;

    // A mandatory consent not yet accepted: it holds the app until answered.
    bool blocks() const;
    // A policy rather than the coaching's own question.
    bool isPolicy() const;

    // The answer details sent with a policy answer
    // (ConsentAnswerDetailsInput): the client record ("userAgent",
    // "appVersion", "deviceId") with the guardian's four fields added.
    static QJsonObject answerDetails(const QJsonObject &client, const GuardianInput &guardian);

    static MyConsent fromJson(const QJsonObject &json);
};

} // namespace qv
