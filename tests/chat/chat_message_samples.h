/*
 * Builds chat messages, chats and members with just the fields the tests read, all in "chat-1" and
 * timed from one fixed morning. chatPhoto() starts from chatText() and swaps the body for an
 * attachment; callers change single fields afterwards for special cases.
 */
#pragma once

#include "api/chat_models.h"

#include <QDateTime>
#include <QString>

// Chat messages as the texts and the message list tests need them, at
// local times from a fixed morning.
namespace qvtest {

// 10:00:00 local time on 14 March 2026, plus `seconds`.
inline QDateTime chatMorning(qint64 seconds = 0)
{
    // Negative seconds go back in time: -86400 gives 10:00 on 13 March.
    return QDateTime(QDate(2026, 3, 14), QTime(10, 0)).addSecs(seconds);
}

inline qv::ChatMessage chatText(
    const QString &id, const QString &sender, const QString &body, const QDateTime &at)
{
    qv::ChatMessage message;
    message.id = id;
    message.chatId = QStringLiteral("chat-1");
    message.senderId = sender;
    // Upper case keeps the name apart from the id: "st-2" becomes "ST-2".
    message.senderName = sender.toUpper();
    message.body = body;
    message.at = at;
    return message;
}

inline qv::ChatMessage chatPhoto(const QString &id, const QString &sender, const QDateTime &at)
{
    qv::ChatMessage message = chatText(id, sender, {}, at);
    // chatText() has set an empty body; reset() makes it absent instead.
    message.body.reset();
    message.attachment = qv::ChatAttachment{.isImage = true,
        .fileName = id + QStringLiteral(".jpg"),
        .sizeBytes = 2048,
        .url = QStringLiteral("/media/chat/") + id};
    return message;
}

// Has no sender id or name; the event and body carry the content.
inline qv::ChatMessage chatSystem(
    const QString &id, const QString &event, const QString &body, const QDateTime &at)
{
    qv::ChatMessage message;
    message.id = id;
    message.chatId = QStringLiteral("chat-1");
    message.senderKind = qv::ChatSenderKind::System;
    message.body = body;
    message.systemEvent = event;
    message.at = at;
    return message;
}

inline qv::ChatSummary chatOf(qv::ChatKind kind, bool canPost = true)
{
    qv::ChatSummary chat;
    chat.id = QStringLiteral("chat-1");
    chat.kind = kind;
    chat.canPost = canPost;
    return chat;
}

inline qv::ChatMember chatMember(const QString &id, const QString &name, const QString &photoUrl = {})
{
    qv::ChatMember member;
    member.id = id;
    member.name = name;
    // Without a URL the member's photo stays unset, not empty.
    if (!photoUrl.isEmpty())
        member.photoUrl = photoUrl;
    return member;
}

} // namespace qvtest
