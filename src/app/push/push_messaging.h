#pragma once

#include "api/push_target.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>

#include <memory>
#include <optional>
#include <utility>

namespace qv {

// One push message as the push controller reads it.
struct PushMessage
{
    std::optional<QString> title;
    std::optional<QString> body;
    // The data entries in the service's order, every value as text.
    QList<std::pair<QString, QString>> data;

    std::optional<QString> value(const QString &key) const;

    // "kind" in the server's form ("liveSoon" and "live_soon" give
    // "LIVE_SOON"); "" when absent.
    QString kind() const;
    // Where a tap leads, from "action", "targetId" and "url".
    PushTarget target() const;
    // The inbox item this message stands for.
    std::optional<QString> itemId() const { return value(QStringLiteral("itemId")); }
    std::optional<QString> coachingCode() const { return value(QStringLiteral("coachingCode")); }
    // The label of the in-app banner's button.
    std::optional<QString> buttonText() const { return value(QStringLiteral("buttonText")); }
};

// The settings of a push service project. They belong to the maker's project
// and come from the build, never from the source; this program is built
// without them.
struct PushConfig
{
    QString apiKey;
    QString androidAppId;
    QString appId;
    QString projectId;
    QString senderId;
};

// Where push messages come from. The three streams are signals that any
// number of listeners may join.
class PushMessaging : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether push works in this run.
    virtual bool enabled() const = 0;
    // The platform name sent when this device is registered for push.
    virtual QString platform() const = 0;
    // Asks the student to allow notifications; true when allowed.
    virtual QCoro::Task<bool> requestPermission() = 0;
    // This installation's push token.
    virtual QCoro::Task<std::optional<QString>> token() = 0;
    // The message whose tap started the app.
    virtual QCoro::Task<std::optional<PushMessage>> initialMessage() = 0;

Q_SIGNALS:
    // The service replaced the push token.
    void tokenRefreshed(const QString &token);
    // The student tapped a message while the app ran in the background.
    void opened(const qv::PushMessage &message);
    // A message arrived while the app was in the foreground.
    void foreground(const qv::PushMessage &message);
};

// Push that is off: nothing is asked, no token exists, no message arrives.
class NoPushMessaging final : public PushMessaging
{
    Q_OBJECT

public:
    using PushMessaging::PushMessaging;

    bool enabled() const override { return false; }
    QString platform() const override { return QStringLiteral("LINUX"); }
    QCoro::Task<bool> requestPermission() override;
    QCoro::Task<std::optional<QString>> token() override;
    QCoro::Task<std::optional<PushMessage>> initialMessage() override;
};

// Chooses the run's push source once at start. No push service serves this
// desktop, so the answer is always the source that does nothing, and the
// configuration is never touched. Never fails.
struct FirebasePushMessaging
{
    static QCoro::Task<std::unique_ptr<PushMessaging>> start(PushConfig config = {});
};

} // namespace qv

Q_DECLARE_METATYPE(qv::PushMessage)
