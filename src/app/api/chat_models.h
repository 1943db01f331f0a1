#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>

namespace qv {

// The three chat enums travel either as their position or as their name;
// both are read (numbers by this declaration order).
enum class ChatKind { Doubt, Direct, Group };
enum class ChatStatus { Requested, Open, Declined, Closed, Expired };
enum class ChatSenderKind { Student, Staff, System };

// A file attached to a chat message. `url` is relative to the backend.
struct ChatAttachment
{
    bool isImage = false;
    // A safe base name (see safeFileName).
    QString fileName = QStringLiteral("file");
    qint64 sizeBytes = 0;
    QString url;

    static ChatAttachment fromJson(const QJsonObject &json);
};

// The quoted message that a message answers.
struct ChatReplyTo
{
    QString senderName;
    std::optional<QString> body;
    // Set when the quoted message carried a file: true for a photo.
    std::optional<bool> attachmentIsImage;

    static ChatReplyTo fromJson(const QJsonObject &json);
};

// One message of a chat; also the payload of the chat hub's "message" event.
struct ChatMessage
{
    QString id;
    QString chatId;
    ChatSenderKind senderKind = ChatSenderKind::Student;
    std::optional<QString> senderId;
    QString senderName;
    std::optional<QString> body;
    std::optional<ChatAttachment> attachment;
    std::optional<ChatReplyTo> replyTo;
    // The present moment when the server sent none.
    QDateTime at;
    bool deleted = false;
    bool pinned = false;
    bool seen = false;
    bool mine = false;
    // Set on system lines ("joined", "closed" …).
    std::optional<QString> systemEvent;
    std::optional<QString> senderPhotoUrl;

    static ChatMessage fromJson(const QJsonObject &json);

    // A copy with the given marks changed. A deleted message never keeps its
    // body or attachment, whatever the server sent; the quoted reply stays.
    ChatMessage copyWith(std::optional<bool> deleted = {}, std::optional<bool> pinned = {},
        std::optional<bool> seen = {}) const;
};

// A member of a chat.
struct ChatMember
{
    QString id;
    QString name;
    std::optional<QString> courseTitle;
    bool isAdmin = false;
    bool online = false;
    std::optional<QString> photoUrl;
    // The member's kind reads as staff.
    bool isStaff = false;

    static ChatMember fromJson(const QJsonObject &json);
};

// One chat as the chats list and the chat room see it. Screens may build one
// directly (a placeholder doubts chat) with designated initialisers.
struct ChatSummary
{
    QString id;
    ChatKind kind = ChatKind::Direct;
    ChatStatus status = ChatStatus::Open;
    QString title;
    std::optional<QString> photoUrl;
    std::optional<QString> description;
    QList<ChatMember> members;
    qint64 memberCount = 0;
    std::optional<QString> requestReason;
    std::optional<QString> requestedById;
    std::optional<ChatMessage> lastMessage;
    QDateTime lastAt;
    qint64 unread = 0;
    // When the student awaited (`awaitingId`) must answer by.
    std::optional<QDateTime> replyBy;
    std::optional<QString> awaitingId;
    bool onlyAdminsPost = false;
    // The server's text for how the chat came to be ("CUSTOM" for a group
    // the coaching made by hand).
    std::optional<QString> source;
    bool muted = false;
    bool canPost = false;
    std::optional<QString> cannotPostReason;
    std::optional<QString> closedBy;
    bool isAdmin = false;
    std::optional<QString> createdByName;
    std::optional<QDateTime> createdAt;

    static ChatSummary fromJson(const QJsonObject &json);

    // The first member who is not `studentId`: the other person of a direct chat.
    std::optional<ChatMember> other(const QString &studentId) const;
    // Only hand-made groups can be left.
    bool canLeave() const;
    // A direct chat request that waits for this student's answer.
    bool incomingRequest(const QString &studentId) const;
    // How long this student has left to reply in an open direct chat that
    // awaits them; negative once the time has passed; none otherwise.
    std::optional<std::chrono::milliseconds> myTimeLeft(const QString &studentId, const QDateTime &now) const;
};

// One page of a chat's messages (server order), with the chat itself.
struct ChatPage
{
    ChatSummary chat;
    QList<ChatMessage> messages;
    // Older messages exist.
    bool hasMore = false;

    static ChatPage fromJson(const QJsonObject &json);
};

// The student's chat settings and limits. A default-built value holds the
// defaults and stands in while the real settings are not loaded yet.
struct MyChatSettings
{
    bool doubtsOn = true;
    bool studentChatOn = true;
    bool nightNow = false;
    // Quiet hours, in minutes after midnight.
    qint64 nightFrom = 1320;
    qint64 nightTo = 360;
    bool rulesAccepted = false;
    qint64 maxImageBytes = 1048576;
    qint64 maxPdfBytes = 5242880;
    bool available = true;
    std::optional<QString> unavailableReason;

    static MyChatSettings fromJson(const QJsonObject &json);
};

// The answer of the chat file upload.
struct ChatUpload
{
    QString fileId;

    static ChatUpload fromJson(const QJsonObject &json);
};

// A classmate found by the chat search, or the person a new chat goes to.
struct ChatPerson
{
    QString studentId;
    QString name;
    std::optional<QString> courseTitle;
    std::optional<QString> photoUrl;

    static ChatPerson fromJson(const QJsonObject &json);
    // The member as the person a new chat goes to: id, name and course.
    static ChatPerson fromMember(const ChatMember &member);
};

// A student whom this student has blocked.
struct BlockedStudent
{
    Q_GADGET
    Q_PROPERTY(QString studentId MEMBER studentId CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)

public:
    QString studentId;
    QString name;

    static BlockedStudent fromJson(const QJsonObject &json);
};

} // namespace qv
