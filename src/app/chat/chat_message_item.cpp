#include "chat/chat_message_item.h"

namespace qv {

namespace {

QString senderKindName(ChatSenderKind kind)
{
    switch (kind) {
    case ChatSenderKind::Staff:
        return QStringLiteral("staff");
    case ChatSenderKind::System:
        return QStringLiteral("system");
    case ChatSenderKind::Student:
        break;
    }
    return QStringLiteral("student");
}

} // namespace

QString chatKindName(ChatKind kind)
{
    switch (kind) {
    case ChatKind::Doubt:
        return QStringLiteral("doubt");
    case ChatKind::Group:
        return QStringLiteral("group");
    case ChatKind::Direct:
        break;
    }
    return QStringLiteral("direct");
}

bool isSystemMessage(const ChatMessage &message)
{
    return message.senderKind == ChatSenderKind::System || message.systemEvent.has_value();
}

bool isPhotoOnly(const ChatMessage &message)
{
    return !message.deleted && message.attachment && message.attachment->isImage
        && message.body.value_or(QString()).trimmed().isEmpty();
}

ChatMessageItem ChatMessageItem::of(const ChatMessage &message)
{
    ChatMessageItem item;
    item.id = message.id;
    item.chatId = message.chatId;
    item.senderKind = senderKindName(message.senderKind);
    item.senderId = message.senderId.value_or(QString());
    item.senderName = message.senderName;
    item.senderKey = message.senderId ? *message.senderId : message.senderName;
    item.senderPhotoUrl = message.senderPhotoUrl.value_or(QString());
    item.body = message.body.value_or(QString());
    if (message.attachment) {
        item.hasAttachment = true;
        item.attachmentIsImage = message.attachment->isImage;
        item.fileName = message.attachment->fileName;
        item.sizeBytes = message.attachment->sizeBytes;
        item.url = message.attachment->url;
    }
    if (message.replyTo) {
        item.hasReply = true;
        item.replySenderName = message.replyTo->senderName;
        item.replyBody = message.replyTo->body.value_or(QString());
        item.replyHasAttachment = message.replyTo->attachmentIsImage.has_value();
        item.replyIsImage = message.replyTo->attachmentIsImage.value_or(false);
    }
    item.at = message.at;
    item.deleted = message.deleted;
    item.pinned = message.pinned;
    item.seen = message.seen;
    item.mine = message.mine;
    item.isSystem = isSystemMessage(message);
    item.systemEvent = message.systemEvent.value_or(QString());
    item.photoOnly = isPhotoOnly(message);
    return item;
}

} // namespace qv
