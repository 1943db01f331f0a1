#include "chat/chat_events.h"

#include "api/model_reading.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

QDateTime chatReadAt(const QJsonValue &value, const QDateTime &now)
{
    const std::optional<QString> text = read::textForm(value);
    const std::optional<QDateTime> parsed = text ? parseIsoDateTime(*text) : std::nullopt;
    return parsed ? parsed->toLocalTime() : now;
}

} // namespace

QStringList chatEventTargets()
{
    return {u"message"_s, u"chat"_s, u"read"_s, u"typing"_s, u"presence"_s, u"liveTestInvite"_s};
}

std::optional<ChatEvent> chatEventOf(const QString &target, const QJsonArray &arguments, const QDateTime &now)
{
    const QJsonValue first = arguments.isEmpty() ? QJsonValue() : arguments.at(0);
    if (!first.isObject())
        return std::nullopt;
    const QJsonObject json = first.toObject();
    if (target == u"message"_s)
        return ChatMessageEvent{ChatMessage::fromJson(json)};
    if (target == u"chat"_s)
        return ChatChangedEvent{read::requiredText(json, u"chatId")};
    if (target == u"read"_s) {
        return ChatReadEvent{read::requiredText(json, u"chatId"), read::text(json, u"reader"),
            chatReadAt(json.value(u"at"), now)};
    }
    if (target == u"typing"_s) {
        return ChatTypingEvent{read::requiredText(json, u"chatId"), read::optText(json, u"studentId"),
            read::text(json, u"name")};
    }
    if (target == u"presence"_s)
        return ChatPresenceEvent{read::requiredText(json, u"studentId"), read::flag(json, u"online")};
    if (target == u"liveTestInvite"_s)
        return LiveTestInviteEvent{LiveTestInvite::fromJson(json)};
    return std::nullopt;
}

} // namespace qv
