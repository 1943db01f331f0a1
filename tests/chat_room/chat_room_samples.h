/*
 * Builds chat models in memory with fixed ids, names and times, so that a test can compare them
 * exactly. message() and chat() share the chat id "c1" and the people "me" and "s2", so their
 * results fit together, and idsOf() reduces a message list to its ids in the same order.
 */
#pragma once

#include "api/chat_models.h"

#include <QDateTime>
#include <QTimeZone>

// Chats and messages for the room's tests, at fixed times.
namespace chatroomtest {

// 1 May 2024, 10:00 UTC, plus `seconds`.
inline QDateTime momentAt(qint64 seconds)
{
    return QDateTime(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::utc()).addSecs(seconds);
}

// `mine` switches the sender's id, name and flag together, so the three agree. message("m1", 60)
// reads "text m1" at 10:01 UTC.
inline qv::ChatMessage message(const QString &id, qint64 seconds, bool mine = false)
{
    qv::ChatMessage made;
    made.id = id;
    made.chatId = QStringLiteral("c1");
    made.senderId = mine ? QStringLiteral("me") : QStringLiteral("s2");
    made.senderName = mine ? QStringLiteral("Asha") : QStringLiteral("Ravi Kumar");
    made.body = QStringLiteral("text ") + id;
    made.at = momentAt(seconds);
    made.mine = mine;
    return made;
}

inline qv::ChatMember member(const QString &id, const QString &name)
{
    qv::ChatMember made;
    made.id = id;
    made.name = name;
    return made;
}

inline qv::ChatSummary chat(qv::ChatKind kind, qv::ChatStatus status = qv::ChatStatus::Open)
{
    qv::ChatSummary made;
    made.id = QStringLiteral("c1");
    made.kind = kind;
    made.status = status;
    made.title = QStringLiteral("Ravi Kumar");
    made.canPost = status == qv::ChatStatus::Open;
    made.members = {member(QStringLiteral("me"), QStringLiteral("Asha")),
        member(QStringLiteral("s2"), QStringLiteral("Ravi Kumar"))};
    // Set by hand, so it has to follow the length of `members` above.
    made.memberCount = 2;
    return made;
}

inline QStringList idsOf(const QList<qv::ChatMessage> &messages)
{
    QStringList ids;
    for (const qv::ChatMessage &each : messages)
        ids.append(each.id);
    return ids;
}

} // namespace chatroomtest
