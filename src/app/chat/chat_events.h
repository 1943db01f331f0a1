#pragma once

#include "api/chat_models.h"
#include "api/live_models.h"

#include <QDateTime>
#include <QJsonArray>
#include <QString>

#include <optional>
#include <variant>

// What the chat hub's server pushes: six kinds of event on one stream.
namespace qv {

// A new message ("message").
struct ChatMessageEvent
{
    ChatMessage message;
};

// The summary of a chat changed on the server ("chat").
struct ChatChangedEvent
{
    QString chatId;
};

// Someone read a chat up to `at`, local time ("read"). `reader` is the
// reader's id as the server writes it ("s:" and a student id for a
// student), empty when absent.
struct ChatReadEvent
{
    QString chatId;
    QString reader;
    QDateTime at;
};

// Someone types in a chat ("typing").
struct ChatTypingEvent
{
    QString chatId;
    std::optional<QString> studentId;
    QString name;
};

// A student came online or went offline ("presence").
struct ChatPresenceEvent
{
    QString studentId;
    bool online = false;
};

// A teacher invited the class to a live test ("liveTestInvite").
struct LiveTestInviteEvent
{
    LiveTestInvite invite;
};

using ChatEvent = std::variant<ChatMessageEvent, ChatChangedEvent, ChatReadEvent, ChatTypingEvent,
    ChatPresenceEvent, LiveTestInviteEvent>;

// The event of one server call of `target`, read from its first argument.
// None for another target or when the first argument is not an object.
// Throws ModelReadException when the object breaks a reading rule. A "read"
// without a readable "at" is stamped `now`.
std::optional<ChatEvent> chatEventOf(
    const QString &target, const QJsonArray &arguments, const QDateTime &now);

// The targets chatEventOf reads.
QStringList chatEventTargets();

} // namespace qv
