/*
 * Puts chat on GraphQL: it declares the types and fields, and each resolver turns one call into
 * one ChatBoard call. A resolver takes the signed-in caller and the arguments, converts them where
 * the board expects another shape, and returns the board's answer unchanged. Nothing is kept here,
 * and whether a caller may see or change a particular chat is not decided in these lambdas. Every
 * field is registered with signed-in access.
 */
#include "areas/chat_fields.h"

#include "chat/chat_board.h"
#include "graphql/schema.h"

#include <QJsonArray>

namespace qv::sample {

namespace {

using Access = Schema::Access;

// Declares the shapes that the board's JSON has to fit; an exclamation mark means the value may
// not be null. The types build on each other: ChatMessage nests the attachment and the reply,
// ChatSummary nests members and the last message, and ChatPage nests a summary with its messages.
void addChatTypes(Schema &schema)
{
    schema.addType(QStringLiteral("ChatAttachment"),
        QStringLiteral("kind: String!, fileName: String, sizeBytes: Int, url: String!"));
    schema.addType(QStringLiteral("ChatReplyTo"),
        QStringLiteral("id: ID!, senderName: String, body: String, attachment: String"));
    // Only the id, chat id, sender kind, time and `mine` are required. A deleted or system message
    // can therefore come without a body or a sender name, and a client has to cope with that.
    schema.addType(QStringLiteral("ChatMessage"),
        QStringLiteral(
            "id: ID!, chatId: ID!, senderKind: String!, senderId: String, senderName: String, body: String, "
            "attachment: ChatAttachment, replyTo: ChatReplyTo, at: DateTime!, deleted: Boolean, "
            "pinned: Boolean, seen: Boolean, mine: Boolean!, systemEvent: String, senderPhotoUrl: String"));
    schema.addType(QStringLiteral("ChatMember"),
        QStringLiteral(
            "id: ID!, kind: String!, name: String!, courseTitle: String, isAdmin: Boolean, online: Boolean, "
            "photoUrl: String"));
    // The chat list, a page of messages, the doubts chat, a request, its answer and closing all
    // return this shape. A new required field here has to be filled by the board in each of those
    // answers.
    schema.addType(QStringLiteral("ChatSummary"),
        QStringLiteral(
            "id: ID!, kind: String!, status: String!, title: String, photoUrl: String, description: String, "
            "members: [ChatMember!]!, memberCount: Int!, requestReason: String, requestedById: String, "
            "lastMessage: ChatMessage, lastAt: DateTime, unread: Int!, awaitingReply: Boolean!, "
            "replyBy: DateTime, awaitingId: String, onlyAdminsPost: Boolean, source: String, muted: Boolean, "
            "canPost: Boolean!, cannotPostReason: String, closedAt: DateTime, closedBy: String, "
            "isAdmin: Boolean!, createdByName: String, createdAt: DateTime"));
    schema.addType(QStringLiteral("ChatPage"),
        QStringLiteral("chat: ChatSummary!, messages: [ChatMessage!]!, hasMore: Boolean!"));
    schema.addType(QStringLiteral("MyChatSettings"),
        QStringLiteral(
            "doubtsOn: Boolean!, studentChatOn: Boolean!, studentScope: String, nightNow: Boolean!, "
            "nightFrom: Int!, nightTo: Int!, rulesAccepted: Boolean!, maxImageBytes: Int, maxPdfBytes: Int, "
            "mutedUntil: DateTime, available: Boolean!, unavailableReason: String"));
    // All three fields may be left out, so the type itself does not demand any content. The send
    // resolver passes on which of them were given.
    schema.addInputType(QStringLiteral("ChatMessageInput"),
        QStringLiteral("body: String, fileId: String, replyToId: String"));
    schema.addType(QStringLiteral("ChatPerson"),
        QStringLiteral("studentId: ID!, name: String!, courseTitle: String, photoUrl: String"));
}

} // namespace

// The board is captured as a plain pointer by the resolvers stored in the schema. It is not owned
// here, so it has to outlive every call the schema can still make.
void addChatFields(Schema &schema, ChatBoard &board)
{
    addChatTypes(schema);
    ChatBoard *chats = &board;
    // These two readers capture nothing, so the resolvers can hold copies of them after this
    // function has returned. They keep the argument names in one place for the many fields that
    // use them.
    const auto chatId = [](const FieldCall &call) { return call.requiredText(QStringLiteral("chatId")); };
    const auto messageId
        = [](const FieldCall &call) { return call.requiredText(QStringLiteral("messageId")); };
    schema.addQuery(QStringLiteral("Quorvel_tutorMyChats: [ChatSummary!]!"), Access::SignedIn,
        [chats](const FieldCall &call) -> QJsonValue { return chats->chats(call.signedIn()); });
    schema.addQuery(
        QStringLiteral(
            "Quorvel_tutorMyChatMessages(chatId: String!, before: DateTime, take: Int!): ChatPage!"),
        Access::SignedIn, [chats, chatId](const FieldCall &call) -> QJsonValue {
            // `before` goes on as the text the client sent, or as nothing for a call without it;
            // unlike `until` in the mute field it is not parsed here. A `take` that cannot be read
            // becomes 0.
            return chats->messages(call.signedIn(), chatId(call), call.text(QStringLiteral("before")),
                call.integer(QStringLiteral("take")).value_or(0));
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyChatMembers(chatId: String!): [ChatMember!]!"),
        Access::SignedIn, [chats, chatId](const FieldCall &call) -> QJsonValue {
            return chats->members(call.signedIn(), chatId(call));
        });
    // Files come back as whole messages and not as bare attachments, so the sender and time of
    // each stay available.
    schema.addQuery(QStringLiteral("Quorvel_tutorMyChatFiles(chatId: String!): [ChatMessage!]!"),
        Access::SignedIn, [chats, chatId](const FieldCall &call) -> QJsonValue {
            return chats->files(call.signedIn(), chatId(call));
        });
    // Setting the read mark is a separate mutation: the query for messages calls a different board
    // method and does not go through this one.
    schema.addMutation(QStringLiteral("Quorvel_tutorReadMyChat(chatId: String!): Boolean!"), Access::SignedIn,
        [chats, chatId](
            const FieldCall &call) -> QJsonValue { return chats->read(call.signedIn(), chatId(call)); });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyChatSettings: MyChatSettings!"), Access::SignedIn,
        [chats](const FieldCall &call) -> QJsonValue { return chats->settings(call.signedIn()); });
    schema.addMutation(QStringLiteral("Quorvel_tutorAcceptChatRules: Boolean!"), Access::SignedIn,
        [chats](const FieldCall &call) -> QJsonValue { return chats->acceptRules(call.signedIn()); });
    schema.addMutation(QStringLiteral("Quorvel_tutorOpenMyDoubts: ChatSummary!"), Access::SignedIn,
        [chats](const FieldCall &call) -> QJsonValue { return chats->openDoubts(call.signedIn()); });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorRequestChat(studentId: String!, reason: String!): ChatSummary!"),
        Access::SignedIn, [chats](const FieldCall &call) -> QJsonValue {
            return chats->requestChat(call.signedIn(), call.requiredText(QStringLiteral("studentId")),
                call.requiredText(QStringLiteral("reason")));
        });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorAnswerChatRequest(chatId: String!, accept: Boolean!): ChatSummary!"),
        Access::SignedIn, [chats, chatId](const FieldCall &call) -> QJsonValue {
            // An unreadable `accept` counts as false, so a request is never accepted by default.
            return chats->answerRequest(
                call.signedIn(), chatId(call), call.flag(QStringLiteral("accept")).value_or(false));
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorFindChatStudents(search: String!): [ChatPerson!]!"),
        Access::SignedIn, [chats](const FieldCall &call) -> QJsonValue {
            return chats->findStudents(call.signedIn(), call.requiredText(QStringLiteral("search")));
        });
    schema.addMutation(
        QStringLiteral(
            "Quorvel_tutorSendMyChatMessage(chatId: String!, input: ChatMessageInput!): ChatMessage!"),
        Access::SignedIn, [chats, chatId](const FieldCall &call) -> QJsonValue {
            const QJsonObject input = call.requiredObject(QStringLiteral("input"));
            // Tells a field that was left out from one that was given: absent and null both become
            // nullopt, while an empty text stays a present, empty value. It holds `input` by
            // reference, so it must not be kept beyond this call.
            const auto optional = [&input](const char *key) -> std::optional<QString> {
                const QJsonValue value = input.value(QString::fromLatin1(key));
                if (value.isNull() || value.isUndefined())
                    return std::nullopt;
                // QJsonValue::toString() gives an empty text for a number or an object. Without
                // this check `body: 5` would reach the board as an empty message body instead of
                // an error.
                if (!value.isString())
                    throw FieldError(
                        QStringLiteral("The input's `%1` must be a text.").arg(QLatin1String(key)));
                return value.toString();
            };
            return chats->send(
                call.signedIn(), chatId(call), optional("body"), optional("fileId"), optional("replyToId"));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorDeleteMyChatMessage(messageId: String!): Boolean!"),
        Access::SignedIn, [chats, messageId](const FieldCall &call) -> QJsonValue {
            return chats->deleteMessage(call.signedIn(), messageId(call));
        });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorPinMyChatMessage(messageId: String!, pinned: Boolean!): Boolean!"),
        Access::SignedIn, [chats, messageId](const FieldCall &call) -> QJsonValue {
            // As with `accept`, a missing flag falls back to false, which here means unpinning.
            return chats->pin(
                call.signedIn(), messageId(call), call.flag(QStringLiteral("pinned")).value_or(false));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorMuteMyChat(chatId: String!, until: DateTime): Boolean!"),
        Access::SignedIn, [chats, chatId](const FieldCall &call) -> QJsonValue {
            // Stays empty when no time is given, and the board is told so; a given time has to
            // parse first.
            std::optional<QDateTime> until;
            if (const std::optional<QString> given = call.text(QStringLiteral("until"))) {
                until = QDateTime::fromString(*given, Qt::ISODateWithMs);
                // QDateTime::fromString() does not throw on bad text but returns an invalid
                // date-time, for example for "tomorrow". It has to be caught here, before it is
                // passed on as if it were a real end time.
                if (!until->isValid())
                    throw FieldError(QStringLiteral("The argument `until` must be a date-time."));
            }
            return chats->mute(call.signedIn(), chatId(call), until);
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorCloseMyChat(chatId: String!): ChatSummary!"),
        Access::SignedIn, [chats, chatId](const FieldCall &call) -> QJsonValue {
            return chats->close(call.signedIn(), chatId(call));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorLeaveChatGroup(chatId: String!): Boolean!"),
        Access::SignedIn, [chats, chatId](const FieldCall &call) -> QJsonValue {
            return chats->leave(call.signedIn(), chatId(call));
        });
    schema.addMutation(
        QStringLiteral(
            "Quorvel_tutorReportChat(chatId: String!, messageId: String, reason: String!): Boolean!"),
        Access::SignedIn, [chats, chatId](const FieldCall &call) -> QJsonValue {
            // A report may concern the whole chat, so `messageId` is nullable and read with
            // text(), not with the shared reader for required ids. The reason is required either
            // way.
            return chats->report(call.signedIn(), chatId(call), call.text(QStringLiteral("messageId")),
                call.requiredText(QStringLiteral("reason")));
        });
}

} // namespace qv::sample
