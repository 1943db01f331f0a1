/*
 * Reads a push message's data entries by key and supplies the push source that is off, whose every
 * request completes at once with a refusal or nothing.
 */
#include "push_messaging.h"

#include "api/model_reading.h"

namespace qv {

std::optional<QString> PushMessage::value(const QString &key) const
{
    // When a key occurs twice the first entry wins; keys are compared case-sensitively.
    for (const auto &[name, text] : data) {
        if (name == key)
            return text;
    }
    return std::nullopt;
}

QString PushMessage::kind() const
{
    const std::optional<QString> kind = value(QStringLiteral("kind"));
    return kind ? serverEnumName(*kind) : QString();
}

PushTarget PushMessage::target() const
{
    // Absent entries are passed on as nullopt, leaving their meaning to `PushTarget::from`.
    return PushTarget::from(
        value(QStringLiteral("action")), value(QStringLiteral("targetId")), value(QStringLiteral("url")));
}

QCoro::Task<bool> NoPushMessaging::requestPermission()
{
    co_return false;
}

QCoro::Task<std::optional<QString>> NoPushMessaging::token()
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<PushMessage>> NoPushMessaging::initialMessage()
{
    co_return std::nullopt;
}

QCoro::Task<std::unique_ptr<PushMessaging>> FirebasePushMessaging::start(PushConfig)
{
    co_return std::make_unique<NoPushMessaging>();
}

} // namespace qv
