/*
 * Covers the chat calls: reading chats and messages, sending, moderating, requests and settings.
 * Calls that return chats or messages mostly go through chatQuery, which builds the document from
 * m_chatExtrasOn and leaves the fallback to rememberedRetry. Settings do the same with a flag of
 * their own, m_chatAvailabilityOn. Calls that return nothing await the mutation so that its errors
 * reach the caller, and drop the value. List answers are read strictly, except for the blocked
 * students.
 */
#include "api/json_values.h"
#include "api/model_reading.h"
#include "api/study_api.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

QString messageFields(bool extras)
{
    // attachment takes a sub-selection on the message but none inside replyTo. GraphQL demands one
    // for object types and forbids it for plain values, so the quoted attachment is a plain value
    // and the two are not interchangeable.
    return u"id chatId senderKind senderId senderName body attachment { kind fileName sizeBytes url }"
           u" replyTo { id senderName body attachment } at deleted pinned seen mine systemEvent"_s
        + (extras ? u" senderPhotoUrl"_s : QString());
}

QString memberFields(bool extras)
{
    return u"id kind name courseTitle isAdmin online"_s + (extras ? u" photoUrl"_s : QString());
}

QString chatFields(bool extras)
{
    // The one switch is passed down to members and the last message, so turning it off drops the
    // sender and member photos together with createdByName and createdAt. The chat's own photoUrl
    // stays in both forms.
    return u"id kind status title photoUrl description members { "_s + memberFields(extras)
        + u" } memberCount requestReason requestedById lastMessage { "_s + messageFields(extras)
        + u" } lastAt unread awaitingReply replyBy awaitingId onlyAdminsPost source"
          u" muted canPost cannotPostReason closedAt closedBy isAdmin"_s
        + (extras ? u" createdByName createdAt"_s : QString());
}

QJsonValue utcOrNull(const std::optional<QDateTime> &moment)
{
    // Converting to UTC first makes the text end in Z, so the moment does not depend on the local
    // zone: 10:30 at +05:30 is sent with the time 05:00:00.000Z.
    return moment ? QJsonValue(moment->toUTC().toString(Qt::ISODateWithMs)) : QJsonValue(QJsonValue::Null);
}

// A list answer whose value must be a list of objects; null fails too.
template<typename T>
QList<T> strictRootList(const QJsonObject &data, QStringView rootField)
{
    return read::strictRecordList<T>(QJsonValue(read::rootList(data, rootField)), rootField);
}

} // namespace

// Not a coroutine itself: it returns the task from rememberedRetry, so the builder and variables
// are moved into the lambda instead of being referred to from this short-lived call. The caller
// must hold a shared pointer until the task ends, because the lambda uses this.
QCoro::Task<QJsonObject> StudyApi::chatQuery(std::function<QString(bool extras)> build, QJsonObject variables)
{
    return rememberedRetry(m_chatExtrasOn, SchemaGap{},
        sending([this, build = std::move(build), variables = std::move(variables)] {
            // The flag is read each time the request is built, so a later build follows its
            // current value.
            return Request{build(m_chatExtrasOn), variables};
        }));
}

QCoro::Task<QList<ChatSummary>> StudyApi::myChats()
{
    const auto keep = shared_from_this();
    // The builder gets the switch as an argument and captures nothing; chatQuery alone decides its
    // value.
    const QJsonObject data = co_await chatQuery(
        [](bool extras) { return u"{ Quorvel_tutorMyChats { "_s + chatFields(extras) + u" } }"_s; });
    co_return strictRootList<ChatSummary>(data, u"Quorvel_tutorMyChats");
}

QCoro::Task<ChatPage> StudyApi::myChatMessages(QString chatId, std::optional<QDateTime> before)
{
    const auto keep = shared_from_this();
    // Pages hold up to 50 messages. To page back, a caller passes a moment as before, while no
    // moment is sent as null, which the nullable DateTime allows.
    const QJsonObject variables{{u"chatId"_s, chatId}, {u"before"_s, utcOrNull(before)}, {u"take"_s, 50}};
    const QJsonObject data = co_await chatQuery(
        [](bool extras) {
            // The chat comes along with its messages, so one answer fills both parts of the page.
            return u"query ($chatId: String!, $before: DateTime, $take: Int!) {"
                   u" Quorvel_tutorMyChatMessages(chatId: $chatId, before: $before, take: $take) { chat { "_s
                + chatFields(extras) + u" } messages { "_s + messageFields(extras) + u" } hasMore } }"_s;
        },
        variables);
    co_return ChatPage::fromJson(read::rootObject(data, u"Quorvel_tutorMyChatMessages"));
}

QCoro::Task<QList<ChatMember>> StudyApi::myChatMembers(QString chatId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"chatId"_s, chatId}};
    // A fixed document with the same fields as memberFields(true), so a new member field has to be
    // added in both places.
    const QJsonObject data
        = co_await m_graphql.query(u"query ($chatId: String!) { Quorvel_tutorMyChatMembers(chatId: $chatId) {"
                                   u" id kind name courseTitle isAdmin online photoUrl } }"_s,
            variables);
    co_return strictRootList<ChatMember>(data, u"Quorvel_tutorMyChatMembers");
}

QCoro::Task<QList<ChatMessage>> StudyApi::myChatFiles(QString chatId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"chatId"_s, chatId}};
    // Files come back as whole messages, which keeps the sender and time next to each attachment.
    const QJsonObject data = co_await chatQuery(
        [](bool extras) {
            return u"query ($chatId: String!) { Quorvel_tutorMyChatFiles(chatId: $chatId) { "_s
                + messageFields(extras) + u" } }"_s;
        },
        variables);
    co_return strictRootList<ChatMessage>(data, u"Quorvel_tutorMyChatFiles");
}

QCoro::Task<MyChatSettings> StudyApi::myChatSettings()
{
    const auto keep = shared_from_this();
    // The flag is separate from m_chatExtrasOn, so a backend without the availability fields can
    // still be asked for photos and creator names. The lambda reads it when it runs, as
    // chatQuery's builder does.
    const auto build = [this] {
        return Request{
            u"{ Quorvel_tutorMyChatSettings { doubtsOn studentChatOn studentScope nightNow nightFrom"
            u" nightTo rulesAccepted maxImageBytes maxPdfBytes mutedUntil"_s
                + (m_chatAvailabilityOn ? u" available unavailableReason"_s : QString()) + u" } }"_s,
            QJsonObject()};
    };
    const SchemaGap gap;
    const QJsonObject data = co_await rememberedRetry(m_chatAvailabilityOn, gap, sending(build));
    co_return MyChatSettings::fromJson(read::rootObject(data, u"Quorvel_tutorMyChatSettings"));
}

QCoro::Task<ChatMessage> StudyApi::sendMyChatMessage(QString chatId, std::optional<QString> body,
    std::optional<QString> fileId, std::optional<QString> replyToId)
{
    const auto keep = shared_from_this();
    // Body, file and reply target are independent, and any combination is passed on as given.
    const QJsonObject input{
        {u"body"_s, orNull(body)}, {u"fileId"_s, orNull(fileId)}, {u"replyToId"_s, orNull(replyToId)}};
    const QJsonObject variables{{u"chatId"_s, chatId}, {u"input"_s, input}};
    const QJsonObject data = co_await chatQuery(
        [](bool extras) {
            return u"mutation ($chatId: String!, $input: ChatMessageInput!) {"
                   u" Quorvel_tutorSendMyChatMessage(chatId: $chatId, input: $input) { "_s
                + messageFields(extras) + u" } }"_s;
        },
        variables);
    // The returned message carries the id and time from the backend, which a caller needs in order
    // to delete or pin it later.
    co_return ChatMessage::fromJson(read::rootObject(data, u"Quorvel_tutorSendMyChatMessage"));
}

QCoro::Task<void> StudyApi::deleteMyChatMessage(QString messageId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"messageId"_s, messageId}};
    // The mutation has no sub-selection because its result is a plain value, and nothing is parsed
    // from it.
    co_await m_graphql.query(
        u"mutation ($messageId: String!) { Quorvel_tutorDeleteMyChatMessage(messageId: $messageId) }"_s,
        variables);
}

QCoro::Task<void> StudyApi::pinMyChatMessage(QString messageId, bool pinned)
{
    const auto keep = shared_from_this();
    // One mutation serves both ways: true pins the message and false unpins it.
    const QJsonObject variables{{u"messageId"_s, messageId}, {u"pinned"_s, pinned}};
    co_await m_graphql.query(u"mutation ($messageId: String!, $pinned: Boolean!) {"
                             u" Quorvel_tutorPinMyChatMessage(messageId: $messageId, pinned: $pinned) }"_s,
        variables);
}

QCoro::Task<void> StudyApi::readMyChat(QString chatId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"chatId"_s, chatId}};
    co_await m_graphql.query(
        u"mutation ($chatId: String!) { Quorvel_tutorReadMyChat(chatId: $chatId) }"_s, variables);
}

QCoro::Task<void> StudyApi::muteMyChat(QString chatId, std::optional<QDateTime> until)
{
    const auto keep = shared_from_this();
    // The end moment goes through the same UTC conversion as the paging moment, and a missing one
    // is sent as null.
    const QJsonObject variables{{u"chatId"_s, chatId}, {u"until"_s, utcOrNull(until)}};
    co_await m_graphql.query(u"mutation ($chatId: String!, $until: DateTime) {"
                             u" Quorvel_tutorMuteMyChat(chatId: $chatId, until: $until) }"_s,
        variables);
}

QCoro::Task<ChatSummary> StudyApi::closeMyChat(QString chatId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"chatId"_s, chatId}};
    const QJsonObject data = co_await chatQuery(
        [](bool extras) {
            return u"mutation ($chatId: String!) { Quorvel_tutorCloseMyChat(chatId: $chatId) { "_s
                + chatFields(extras) + u" } }"_s;
        },
        variables);
    // The answer is the chat after the change, so the caller can replace its summary without
    // loading the list again.
    co_return ChatSummary::fromJson(read::rootObject(data, u"Quorvel_tutorCloseMyChat"));
}

QCoro::Task<void> StudyApi::leaveChatGroup(QString chatId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"chatId"_s, chatId}};
    co_await m_graphql.query(
        u"mutation ($chatId: String!) { Quorvel_tutorLeaveChatGroup(chatId: $chatId) }"_s, variables);
}

QCoro::Task<void> StudyApi::reportChat(QString chatId, QString reason, std::optional<QString> messageId)
{
    const auto keep = shared_from_this();
    // messageId is nullable in the mutation while chatId and reason are not, so a report can
    // concern a whole chat or one message in it.
    const QJsonObject variables{
        {u"chatId"_s, chatId}, {u"messageId"_s, orNull(messageId)}, {u"reason"_s, reason}};
    co_await m_graphql.query(
        u"mutation ($chatId: String!, $messageId: String, $reason: String!) {"
        u" Quorvel_tutorReportChat(chatId: $chatId, messageId: $messageId, reason: $reason) }"_s,
        variables);
}

QCoro::Task<void> StudyApi::blockChatStudent(QString studentId, bool blocked)
{
    const auto keep = shared_from_this();
    // Blocking and unblocking share this call, told apart by the blocked value.
    const QJsonObject variables{{u"studentId"_s, studentId}, {u"blocked"_s, blocked}};
    co_await m_graphql.query(u"mutation ($studentId: String!, $blocked: Boolean!) {"
                             u" Quorvel_tutorBlockChatStudent(studentId: $studentId, blocked: $blocked) }"_s,
        variables);
}

QCoro::Task<ChatSummary> StudyApi::requestChat(QString studentId, QString reason)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"studentId"_s, studentId}, {u"reason"_s, reason}};
    // The reply has the same shape as an entry of myChats, so a new request can be shown among the
    // other chats.
    const QJsonObject data = co_await chatQuery(
        [](bool extras) {
            return u"mutation ($studentId: String!, $reason: String!) {"
                   u" Quorvel_tutorRequestChat(studentId: $studentId, reason: $reason) { "_s
                + chatFields(extras) + u" } }"_s;
        },
        variables);
    co_return ChatSummary::fromJson(read::rootObject(data, u"Quorvel_tutorRequestChat"));
}

QCoro::Task<ChatSummary> StudyApi::answerChatRequest(QString chatId, bool accept)
{
    const auto keep = shared_from_this();
    // Accepting and refusing take the same path, and both expect a chat in the reply; a refusal
    // without one would fail in parsing.
    const QJsonObject variables{{u"chatId"_s, chatId}, {u"accept"_s, accept}};
    const QJsonObject data = co_await chatQuery(
        [](bool extras) {
            return u"mutation ($chatId: String!, $accept: Boolean!) {"
                   u" Quorvel_tutorAnswerChatRequest(chatId: $chatId, accept: $accept) { "_s
                + chatFields(extras) + u" } }"_s;
        },
        variables);
    co_return ChatSummary::fromJson(read::rootObject(data, u"Quorvel_tutorAnswerChatRequest"));
}

QCoro::Task<void> StudyApi::acceptChatRules()
{
    const auto keep = shared_from_this();
    co_await m_graphql.query(u"mutation { Quorvel_tutorAcceptChatRules }"_s);
}

QCoro::Task<ChatSummary> StudyApi::openMyDoubts()
{
    const auto keep = shared_from_this();
    // No chat id is sent, so the caller learns which chat was opened from the summary that comes
    // back.
    const QJsonObject data = co_await chatQuery([](bool extras) {
        return u"mutation { Quorvel_tutorOpenMyDoubts { "_s + chatFields(extras) + u" } }"_s;
    });
    co_return ChatSummary::fromJson(read::rootObject(data, u"Quorvel_tutorOpenMyDoubts"));
}

QCoro::Task<QList<ChatPerson>> StudyApi::findChatStudents(QString search)
{
    const auto keep = shared_from_this();
    // The search text is sent as it was given, with no trimming and no check for an empty string.
    const QJsonObject variables{{u"search"_s, search}};
    const QJsonObject data = co_await m_graphql.query(
        u"query ($search: String!) { Quorvel_tutorFindChatStudents(search: $search) {"
        u" studentId name courseTitle photoUrl } }"_s,
        variables);
    co_return strictRootList<ChatPerson>(data, u"Quorvel_tutorFindChatStudents");
}

QCoro::Task<QList<BlockedStudent>> StudyApi::myBlockedStudents()
{
    const auto keep = shared_from_this();
    // The leniency below covers the reading of records alone; a request that fails still throws
    // from here.
    const QJsonObject data
        = co_await m_graphql.query(u"query { Quorvel_tutorMyBlockedStudents { studentId name } }"_s);
    // Lenient on purpose: the blocked list is a safety page that should show
    // what it can.
    co_return read::recordList<BlockedStudent>(data, u"Quorvel_tutorMyBlockedStudents");
}

} // namespace qv
