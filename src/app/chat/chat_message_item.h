#pragma once

#include "api/chat_models.h"

#include <QDateTime>
#include <QObject>
#include <QString>

namespace qv {

// One chat message as the chat views read it: the message's fields with
// every optional one flattened (an empty text or a false flag for none).
// Texts made of it (previews, times) come from chat_texts.h when read.
struct ChatMessageItem
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString chatId MEMBER chatId CONSTANT)
    // "student", "staff" or "system".
    Q_PROPERTY(QString senderKind MEMBER senderKind CONSTANT)
    // "" when the server named no sender id.
    Q_PROPERTY(QString senderId MEMBER senderId CONSTANT)
    Q_PROPERTY(QString senderName MEMBER senderName CONSTANT)
    // The sender's id, else the sender's name: the key of the sender's colour.
    Q_PROPERTY(QString senderKey MEMBER senderKey CONSTANT)
    Q_PROPERTY(QString senderPhotoUrl MEMBER senderPhotoUrl CONSTANT)
    // The body as sent ("" for none).
    Q_PROPERTY(QString body MEMBER body CONSTANT)
    Q_PROPERTY(bool hasAttachment MEMBER hasAttachment CONSTANT)
    Q_PROPERTY(bool attachmentIsImage MEMBER attachmentIsImage CONSTANT)
    Q_PROPERTY(QString fileName MEMBER fileName CONSTANT)
    Q_PROPERTY(qint64 sizeBytes MEMBER sizeBytes CONSTANT)
    // Relative to the backend, as the server sent it.
    Q_PROPERTY(QString url MEMBER url CONSTANT)
    Q_PROPERTY(bool hasReply MEMBER hasReply CONSTANT)
    Q_PROPERTY(QString replySenderName MEMBER replySenderName CONSTANT)
    Q_PROPERTY(QString replyBody MEMBER replyBody CONSTANT)
    // The quoted message carried a file, and whether it was a photo.
    Q_PROPERTY(bool replyHasAttachment MEMBER replyHasAttachment CONSTANT)
    Q_PROPERTY(bool replyIsImage MEMBER replyIsImage CONSTANT)
    Q_PROPERTY(QDateTime at MEMBER at CONSTANT)
    Q_PROPERTY(bool deleted MEMBER deleted CONSTANT)
    Q_PROPERTY(bool pinned MEMBER pinned CONSTANT)
    Q_PROPERTY(bool seen MEMBER seen CONSTANT)
    Q_PROPERTY(bool mine MEMBER mine CONSTANT)
    // A system line: sender kind system or a system event.
    Q_PROPERTY(bool isSystem MEMBER isSystem CONSTANT)
    Q_PROPERTY(QString systemEvent MEMBER systemEvent CONSTANT)
    // A photo, no text, not deleted: the kind of message albums are made of.
    Q_PROPERTY(bool photoOnly MEMBER photoOnly CONSTANT)

public:
    QString id;
    QString chatId;
    QString senderKind;
    QString senderId;
    QString senderName;
    QString senderKey;
    QString senderPhotoUrl;
    QString body;
    bool hasAttachment = false;
    bool attachmentIsImage = false;
    QString fileName;
    qint64 sizeBytes = 0;
    QString url;
    bool hasReply = false;
    QString replySenderName;
    QString replyBody;
    bool replyHasAttachment = false;
    bool replyIsImage = false;
    QDateTime at;
    bool deleted = false;
    bool pinned = false;
    bool seen = false;
    bool mine = false;
    bool isSystem = false;
    QString systemEvent;
    bool photoOnly = false;

    static ChatMessageItem of(const ChatMessage &message);

    bool operator==(const ChatMessageItem &) const = default;
};

// The name views use for a chat's kind: "doubt", "direct" or "group".
QString chatKindName(ChatKind kind);

// A message is a system line: sender kind system, or a system event set.
bool isSystemMessage(const ChatMessage &message);
// A photo, no text after trimming, not deleted.
bool isPhotoOnly(const ChatMessage &message);

} // namespace qv
