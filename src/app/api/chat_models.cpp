/*
 * Turns the JSON of chats, messages, members, settings and uploads into value records, and derives
 * from a chat what the student may do in it, such as leaving it or the time left to reply. A
 * ChatPage reads its ChatSummary and messages, and the summary reads its members and last message,
 * each through its own fromJson. The small helpers at the top settle enums and file kinds in one
 * place for all of them. The records do not know who is looking, so the questions that depend on
 * it take the student's id, and the time left takes the present moment as well.
 */
#include "api/chat_models.h"

#include "api/model_reading.h"
#include "api/safe_file_name.h"

namespace qv {

namespace {

ChatKind readKind(const QJsonObject &json, QStringView key)
{
    // The helper gets only the names, so a name's position decides the value: this list must keep
    // the order of ChatKind, and a kind added to one must be added at the same place in the other.
    return read::indexedEnum(json, key, {u"doubt", u"direct", u"group"}, ChatKind::Direct);
}

ChatStatus readStatus(const QJsonObject &json, QStringView key)
{
    // Tied to the order of ChatStatus in the same way. With Open as the fallback, a chat without a
    // status is not taken for a request waiting to be accepted.
    return read::indexedEnum(
        json, key, {u"requested", u"open", u"declined", u"closed", u"expired"}, ChatStatus::Open);
}

ChatSenderKind readSenderKind(const QJsonObject &json, QStringView key)
{
    // The list follows the order of ChatSenderKind. ChatMember uses this reader too, so the
    // Student fallback also means that a member without a kind is not marked as staff.
    return read::indexedEnum(json, key, {u"student", u"staff", u"system"}, ChatSenderKind::Student);
}

// A file's kind: the number 0 or the name IMAGE mean a photo; a missing
// value is no photo; anything but a number or text fails the record.
bool isImageKind(const QJsonObject &json, QStringView key)
{
    const QJsonValue value = json.value(key);
    // Numbers are settled here and never reach the name check: 0 is a photo, while 1 or any other
    // number is not.
    if (value.isDouble())
        return value.toDouble() == 0;
    const std::optional<QString> name = read::serverEnumText(json, key);
    return name && *name == QLatin1String("IMAGE");
}

} // namespace

ChatAttachment ChatAttachment::fromJson(const QJsonObject &json)
{
    ChatAttachment attachment;
    attachment.isImage = isImageKind(json, u"kind");
    // Reduced here, so that no later code can save a file under a path the
    // sender chose.
    attachment.fileName = safeFileName(read::text(json, u"fileName", QStringLiteral("file")));
    attachment.sizeBytes = read::count(json, u"sizeBytes");
    attachment.url = read::text(json, u"url");
    return attachment;
}

ChatReplyTo ChatReplyTo::fromJson(const QJsonObject &json)
{
    read::optText(json, u"id");
    ChatReplyTo reply;
    reply.senderName = read::text(json, u"senderName");
    reply.body = read::optText(json, u"body");
    const QJsonValue attachment = json.value(u"attachment");
    // Here the key holds the file's kind itself, not an object as in a message. The guard matters
    // because isImageKind answers false for a missing value, which would make a reply to plain
    // text look like a reply to a file that is no photo.
    if (!attachment.isNull() && !attachment.isUndefined())
        reply.attachmentIsImage = isImageKind(json, u"attachment");
    return reply;
}

ChatMessage ChatMessage::fromJson(const QJsonObject &json)
{
    ChatMessage message;
    message.id = read::text(json, u"id");
    message.chatId = read::text(json, u"chatId");
    message.senderKind = readSenderKind(json, u"senderKind");
    message.senderId = read::optText(json, u"senderId");
    message.senderName = read::text(json, u"senderName");
    message.body = read::optText(json, u"body");
    message.attachment = read::recordIfObject<ChatAttachment>(json, u"attachment");
    message.replyTo = read::recordIfObject<ChatReplyTo>(json, u"replyTo");
    // A message without a time is dated at the moment it is read, so reading the same JSON again
    // gives it a later time.
    message.at = read::moment(json, u"at", QDateTime::currentDateTime());
    message.deleted = read::flag(json, u"deleted");
    message.pinned = read::flag(json, u"pinned");
    message.seen = read::flag(json, u"seen");
    message.mine = read::flag(json, u"mine");
    message.systemEvent = read::optText(json, u"systemEvent");
    message.senderPhotoUrl = read::optText(json, u"senderPhotoUrl");
    return message;
}

// Changes only the flags that are passed; an unset argument keeps the present value. The original
// is left as it is.
ChatMessage ChatMessage::copyWith(
    std::optional<bool> deleted, std::optional<bool> pinned, std::optional<bool> seen) const
{
    ChatMessage copy = *this;
    copy.deleted = deleted.value_or(this->deleted);
    // Tests the resulting flag, not the argument, so a deleted message never keeps its content,
    // even when only `seen` is changed. It works one way: passing false for `deleted` later clears
    // the flag but does not bring back the body or the attachment.
    if (copy.deleted) {
        copy.body.reset();
        copy.attachment.reset();
    }
    copy.pinned = pinned.value_or(this->pinned);
    copy.seen = seen.value_or(this->seen);
    return copy;
}

ChatMember ChatMember::fromJson(const QJsonObject &json)
{
    ChatMember member;
    member.id = read::text(json, u"id");
    member.name = read::text(json, u"name");
    member.courseTitle = read::optText(json, u"courseTitle");
    member.isAdmin = read::flag(json, u"isAdmin");
    member.online = read::flag(json, u"online");
    member.photoUrl = read::optText(json, u"photoUrl");
    // Only "staff" sets this; a system sender gives false just as a student does.
    member.isStaff = readSenderKind(json, u"kind") == ChatSenderKind::Staff;
    return member;
}

ChatSummary ChatSummary::fromJson(const QJsonObject &json)
{
    ChatSummary chat;
    chat.id = read::requiredText(json, u"id");
    chat.kind = readKind(json, u"kind");
    chat.status = readStatus(json, u"status");
    chat.title = read::text(json, u"title");
    chat.photoUrl = read::optText(json, u"photoUrl");
    chat.description = read::optText(json, u"description");
    chat.members = read::strictRecordList<ChatMember>(json, u"members");
    chat.memberCount = read::count(json, u"memberCount");
    chat.requestReason = read::optText(json, u"requestReason");
    chat.requestedById = read::optText(json, u"requestedById");
    chat.lastMessage = read::recordIfObject<ChatMessage>(json, u"lastMessage");
    // Falls back to the present moment, whereas replyBy and createdAt have no fallback and stay
    // unset when missing.
    chat.lastAt = read::moment(json, u"lastAt", QDateTime::currentDateTime());
    chat.unread = read::count(json, u"unread");
    read::optFlag(json, u"awaitingReply");
    chat.replyBy = read::moment(json, u"replyBy");
    chat.awaitingId = read::optText(json, u"awaitingId");
    chat.onlyAdminsPost = read::flag(json, u"onlyAdminsPost");
    // Kept in the server's own form; canLeave() passes it through serverEnumName before comparing,
    // and other comparisons need the same step.
    chat.source = read::textForm(json.value(u"source"));
    chat.muted = read::flag(json, u"muted");
    chat.canPost = read::flag(json, u"canPost");
    chat.cannotPostReason = read::optText(json, u"cannotPostReason");
    chat.closedBy = read::optText(json, u"closedBy");
    chat.isAdmin = read::flag(json, u"isAdmin");
    chat.createdByName = read::optText(json, u"createdByName");
    chat.createdAt = read::moment(json, u"createdAt");
    return chat;
}

// The first member who is not the student. In a chat of two that is the partner; in a group it is
// merely whoever is listed first. None when the list is empty or holds only the student.
std::optional<ChatMember> ChatSummary::other(const QString &studentId) const
{
    for (const ChatMember &member : members) {
        if (member.id != studentId)
            return member;
    }
    return std::nullopt;
}

bool ChatSummary::canLeave() const
{
    // Both conditions are needed: a direct or doubt chat can't be left whatever its source says.
    return kind == ChatKind::Group && serverEnumName(source.value_or(QString())) == QLatin1String("CUSTOM");
}

bool ChatSummary::incomingRequest(const QString &studentId) const
{
    // Without requestedById there is no telling a received request from a sent one, so the answer
    // is false; a request the student made is not incoming either.
    return kind == ChatKind::Direct && status == ChatStatus::Requested && requestedById
        && *requestedById != studentId;
}

std::optional<std::chrono::milliseconds> ChatSummary::myTimeLeft(
    const QString &studentId, const QDateTime &now) const
{
    // An unset awaitingId never equals a student's id, so a chat that waits for nobody, or for the
    // other side, gives none.
    if (kind != ChatKind::Direct || status != ChatStatus::Open || awaitingId != studentId || !replyBy)
        return std::nullopt;
    // Not cut off at zero: with replyBy at 12:00 and now at 12:01 the result is -60000 ms, so a
    // caller must treat zero or less as time run out.
    return std::chrono::milliseconds(now.msecsTo(*replyBy));
}

ChatPage ChatPage::fromJson(const QJsonObject &json)
{
    ChatPage page{ChatSummary::fromJson(read::requiredObject(json, u"chat")), {}, false};
    page.messages = read::strictRecordList<ChatMessage>(json, u"messages");
    page.hasMore = read::flag(json, u"hasMore");
    return page;
}

MyChatSettings MyChatSettings::fromJson(const QJsonObject &json)
{
    // Fallbacks come from a default-built object, so they are written once, in the struct. A
    // missing maxImageBytes thus keeps the usual limit and does not become whatever a bare count
    // falls back to.
    const MyChatSettings defaults;
    MyChatSettings settings;
    settings.doubtsOn = read::flag(json, u"doubtsOn", defaults.doubtsOn);
    settings.studentChatOn = read::flag(json, u"studentChatOn", defaults.studentChatOn);
    settings.nightNow = read::flag(json, u"nightNow", defaults.nightNow);
    settings.nightFrom = read::count(json, u"nightFrom", defaults.nightFrom);
    settings.nightTo = read::count(json, u"nightTo", defaults.nightTo);
    settings.rulesAccepted = read::flag(json, u"rulesAccepted", defaults.rulesAccepted);
    settings.maxImageBytes = read::count(json, u"maxImageBytes", defaults.maxImageBytes);
    settings.maxPdfBytes = read::count(json, u"maxPdfBytes", defaults.maxPdfBytes);
    settings.available = read::flag(json, u"available", defaults.available);
    settings.unavailableReason = read::optText(json, u"unavailableReason");
    return settings;
}

ChatUpload ChatUpload::fromJson(const QJsonObject &json)
{
    ChatUpload upload{read::requiredText(json, u"fileId")};
    // Called for its check alone: a kind that is neither a number nor text fails the upload. Only
    // the file id is kept.
    isImageKind(json, u"kind");
    read::optText(json, u"fileName");
    read::optCount(json, u"sizeBytes");
    return upload;
}

ChatPerson ChatPerson::fromJson(const QJsonObject &json)
{
    return ChatPerson{read::requiredText(json, u"studentId"), read::text(json, u"name"),
        read::optText(json, u"courseTitle"), read::optText(json, u"photoUrl")};
}

ChatPerson ChatPerson::fromMember(const ChatMember &member)
{
    // The member's id becomes the studentId without a look at isStaff, so the caller must pass a
    // member who is a student.
    return ChatPerson{member.id, member.name, member.courseTitle, std::nullopt};
}

BlockedStudent BlockedStudent::fromJson(const QJsonObject &json)
{
    // Trimmed so that a name made only of spaces becomes empty and a plain isEmpty() test finds
    // it.
    return BlockedStudent{read::requiredText(json, u"studentId"), read::text(json, u"name").trimmed()};
}

} // namespace qv
