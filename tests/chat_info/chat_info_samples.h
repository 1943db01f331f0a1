#pragma once

#include "api/chat_models.h"

#include <QDateTime>
#include <QTimeZone>

// Chats, members and messages for chat info's tests, at fixed times.
namespace chatinfotest {

// 5 December 2025, 10:00 UTC, plus `seconds`.
inline QDateTime infoMoment(qint64 seconds)
{
    return QDateTime(QDate(2025, 12, 5), QTime(10, 0), QTimeZone::utc()).addSecs(seconds);
}

inline qv::ChatMember infoMember(
    const QString &id, const QString &name, bool admin = false, bool staff = false)
{
    qv::ChatMember made;
    made.id = id;
    made.name = name;
    made.isAdmin = admin;
    made.isStaff = staff;
    return made;
}

// A message from `senderId` (none: "") named `name`, of the given kind.
inline qv::ChatMessage infoMessage(const QString &id, const QString &senderId, const QString &name,
    qv::ChatSenderKind kind = qv::ChatSenderKind::Student)
{
    qv::ChatMessage made;
    made.id = id;
    made.chatId = QStringLiteral("c1");
    made.senderKind = kind;
    if (!senderId.isEmpty())
        made.senderId = senderId;
    made.senderName = name;
    made.body = QStringLiteral("hello");
    made.at = infoMoment(id.mid(1).toInt() * 60);
    return made;
}

// A message with a photo or a PDF.
inline qv::ChatMessage infoFile(const QString &id, bool photo, bool deleted = false)
{
    qv::ChatMessage made = infoMessage(id, QStringLiteral("s2"), QStringLiteral("Ravi"));
    made.body.reset();
    made.attachment = qv::ChatAttachment{.isImage = photo,
        .fileName = id + (photo ? QStringLiteral(".jpg") : QStringLiteral(".pdf")),
        .sizeBytes = 1000,
        .url = QStringLiteral("/media/chat/") + id};
    made.deleted = deleted;
    return made;
}

inline QStringList infoIds(const QList<qv::ChatMessage> &messages)
{
    QStringList ids;
    for (const qv::ChatMessage &each : messages)
        ids.append(each.id);
    return ids;
}

} // namespace chatinfotest
