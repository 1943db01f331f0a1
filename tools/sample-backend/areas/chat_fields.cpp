#include "areas/chat_fields.h"

#include "graphql/schema.h"
#include "run/area_records.h"
#include "run/run_times.h"
#include "run/world.h"

#include <QJsonArray>
#include <QSet>
#include <QTime>

#include <algorithm>
#include <memory>

namespace qv::sample {

namespace {

using Access = Schema::Access;

constexpr int kLongestPage = 100;

bool isMember(const QJsonObject &chat, const QString &studentId)
{
    const QJsonArray members = chat.value(QStringLiteral("members")).toArray();
    return std::any_of(members.begin(), members.end(),
        [&](const QJsonValue &member) { return text(member.toObject(), "id") == studentId; });
}

// What one student has done to the chat lists in a run.
struct ChatListState
{
    bool rulesAccepted = false;
    QHash<QString, qint64> unread; // by chat id
};

class ChatFields
{
public:
    explicit ChatFields(World &world)
        : m_world(world), m_listStates([this](const Caller &caller) {
              ChatListState state;
              state.rulesAccepted = settingsShare(caller).value(QStringLiteral("rulesAccepted")).toBool();
              for (const QJsonObject &chat : chatsOf(caller))
                  state.unread.insert(text(chat, "id"),
                      chat.value(QStringLiteral("unread")).toObject().value(caller.studentId).toInt());
              return state;
          })
    { }

    QJsonArray chats(const Caller &caller)
    {
        QList<QJsonObject> records;
        for (const QJsonObject &chat : chatsOf(caller))
            records.append(chatRecord(caller, chat));
        std::stable_sort(records.begin(), records.end(),
            [](const QJsonObject &a, const QJsonObject &b) { return text(a, "lastAt") > text(b, "lastAt"); });
        QJsonArray list;
        for (const QJsonObject &record : records)
            list.append(record);
        return list;
    }

    QJsonObject messages(const Caller &caller, const FieldCall &call)
    {
        const QJsonObject chat = chatFor(caller, call.requiredText(QStringLiteral("chatId")));
        const qint64 take = call.integer(QStringLiteral("take")).value_or(0);
        if (take < 1 || take > kLongestPage)
            throw FieldError(QStringLiteral("Ask for 1 to %1 messages.").arg(kLongestPage));
        QString before;
        if (const std::optional<QString> given = call.text(QStringLiteral("before"))) {
            const QDateTime moment = QDateTime::fromString(*given, Qt::ISODateWithMs);
            if (!moment.isValid())
                throw FieldError(QStringLiteral("The argument `before` must be a date-time."));
            before = isoMoment(moment);
        }
        QList<QJsonObject> older;
        for (const QJsonValue &message : chat.value(QStringLiteral("messages")).toArray()) {
            if (before.isEmpty() || text(message.toObject(), "at") < before)
                older.append(messageRecord(caller, chat, message.toObject()));
        }
        const qsizetype from = std::max<qsizetype>(0, older.size() - take);
        QJsonArray page;
        for (qsizetype i = from; i < older.size(); ++i)
            page.append(older.at(i));
        return {{QStringLiteral("chat"), chatRecord(caller, chat)}, {QStringLiteral("messages"), page},
            {QStringLiteral("hasMore"), from > 0}};
    }

    QJsonArray members(const Caller &caller, const QString &chatId)
    {
        return chatFor(caller, chatId).value(QStringLiteral("members")).toArray();
    }

    QJsonArray files(const Caller &caller, const QString &chatId)
    {
        const QJsonObject chat = chatFor(caller, chatId);
        QJsonArray files;
        for (const QJsonValue &message : chat.value(QStringLiteral("messages")).toArray()) {
            if (message.toObject().value(QStringLiteral("attachment")).isObject())
                files.append(messageRecord(caller, chat, message.toObject()));
        }
        return files;
    }

    bool read(const Caller &caller, const QString &chatId)
    {
        chatFor(caller, chatId);
        m_listStates.of(caller).unread.insert(chatId, 0);
        return true;
    }

    QJsonObject settings(const Caller &caller)
    {
        const QJsonObject settings = coaching(caller).value(QStringLiteral("chatSettings")).toObject();
        const QJsonObject mine = settingsShare(caller);
        const int nightFrom = settings.value(QStringLiteral("nightFrom")).toInt(1320);
        const int nightTo = settings.value(QStringLiteral("nightTo")).toInt(360);
        const QTime clock = m_world.now().toLocalTime().time();
        const int minute = clock.hour() * 60 + clock.minute();
        const bool night = nightFrom > nightTo ? minute >= nightFrom || minute < nightTo
                                               : minute >= nightFrom && minute < nightTo;
        const QJsonValue reason = mine.value(QStringLiteral("unavailableReason"));
        return {{QStringLiteral("doubtsOn"), settings.value(QStringLiteral("doubtsOn")).toBool(true)},
            {QStringLiteral("studentChatOn"), settings.value(QStringLiteral("studentChatOn")).toBool(true)},
            {QStringLiteral("studentScope"), settings.value(QStringLiteral("studentScope"))},
            {QStringLiteral("nightNow"), night}, {QStringLiteral("nightFrom"), nightFrom},
            {QStringLiteral("nightTo"), nightTo},
            {QStringLiteral("rulesAccepted"), m_listStates.of(caller).rulesAccepted},
            {QStringLiteral("maxImageBytes"), settings.value(QStringLiteral("maxImageBytes"))},
            {QStringLiteral("maxPdfBytes"), settings.value(QStringLiteral("maxPdfBytes"))},
            {QStringLiteral("mutedUntil"), QJsonValue::Null},
            {QStringLiteral("available"), reason.isUndefined()},
            {QStringLiteral("unavailableReason"), reason}};
    }

    bool acceptRules(const Caller &caller)
    {
        m_listStates.of(caller).rulesAccepted = true;
        return true;
    }

    QJsonObject openDoubts(const Caller &caller)
    {
        if (!settings(caller).value(QStringLiteral("doubtsOn")).toBool())
            throw FieldError(QStringLiteral("Doubts chats are turned off for this coaching."));
        for (const QJsonObject &chat : chatsOf(caller)) {
            if (text(chat, "kind") == QLatin1String("DOUBT"))
                return chatRecord(caller, chat);
        }
        // A student without one gets a fresh doubts chat with the teachers.
        QJsonObject chat{{QStringLiteral("id"), QStringLiteral("chat-doubts-") + caller.studentId},
            {QStringLiteral("kind"), QStringLiteral("DOUBT")},
            {QStringLiteral("status"), QStringLiteral("OPEN")},
            {QStringLiteral("title"), QStringLiteral("Doubts")},
            {QStringLiteral("members"),
                QJsonArray{QJsonObject{{QStringLiteral("id"), caller.studentId},
                    {QStringLiteral("kind"), QStringLiteral("STUDENT")},
                    {QStringLiteral("name"), m_world.student(caller).value(QStringLiteral("displayName"))}}}},
            {QStringLiteral("lastAt"), isoMoment(m_world.now())}, {QStringLiteral("messages"), QJsonArray()}};
        board(caller).append(chat);
        return chatRecord(caller, chat);
    }

    QJsonObject requestChat(const Caller &caller, const QString &studentId, const QString &reason)
    {
        if (!settings(caller).value(QStringLiteral("studentChatOn")).toBool())
            throw FieldError(QStringLiteral("Chats between students are turned off for this coaching."));
        const QString why = reason.trimmed();
        if (why.isEmpty() || why.size() > 200)
            throw FieldError(QStringLiteral("Say in up to 200 characters why you want to chat."));
        const std::optional<QJsonObject> person
            = recordById(coaching(caller).value(QStringLiteral("classmates")).toArray(), studentId,
                QStringLiteral("studentId"));
        if (!person || studentId == caller.studentId || blockedBy(caller).contains(studentId))
            notFound(QStringLiteral("The student"));
        for (const QJsonObject &chat : chatsOf(caller)) {
            const QString status = text(chat, "status");
            if (text(chat, "kind") == QLatin1String("DIRECT") && isMember(chat, studentId)
                && (status == QLatin1String("OPEN") || status == QLatin1String("REQUESTED")))
                throw FieldError(
                    QStringLiteral("You already have a chat with %1.").arg(text(*person, "name")));
        }
        const QJsonObject me{{QStringLiteral("id"), caller.studentId},
            {QStringLiteral("kind"), QStringLiteral("STUDENT")},
            {QStringLiteral("name"), m_world.student(caller).value(QStringLiteral("displayName"))}};
        const QJsonObject them{{QStringLiteral("id"), studentId},
            {QStringLiteral("kind"), QStringLiteral("STUDENT")},
            {QStringLiteral("name"), person->value(QStringLiteral("name"))},
            {QStringLiteral("courseTitle"), person->value(QStringLiteral("courseTitle"))}};
        const QString now = isoMoment(m_world.now());
        const QJsonObject chat{{QStringLiteral("id"), newRecordId(QStringLiteral("chat"))},
            {QStringLiteral("kind"), QStringLiteral("DIRECT")},
            {QStringLiteral("status"), QStringLiteral("REQUESTED")},
            {QStringLiteral("title"), person->value(QStringLiteral("name"))},
            {QStringLiteral("members"), QJsonArray{me, them}},
            {QStringLiteral("requestedById"), caller.studentId}, {QStringLiteral("requestReason"), why},
            {QStringLiteral("replyBy"), isoMoment(m_world.now().addDays(2))}, {QStringLiteral("lastAt"), now},
            {QStringLiteral("createdAt"), now}, {QStringLiteral("messages"), QJsonArray()}};
        board(caller).append(chat);
        return chatRecord(caller, chat);
    }

    QJsonObject answerRequest(const Caller &caller, const QString &chatId, bool accept)
    {
        for (QJsonObject &chat : board(caller)) {
            if (text(chat, "id") != chatId || !isMember(chat, caller.studentId))
                continue;
            if (text(chat, "status") != QLatin1String("REQUESTED")
                || text(chat, "requestedById") == caller.studentId)
                throw FieldError(QStringLiteral("There is no request here for you to answer."));
            chat.insert(
                QStringLiteral("status"), accept ? QStringLiteral("OPEN") : QStringLiteral("DECLINED"));
            return chatRecord(caller, chat);
        }
        notFound(QStringLiteral("The chat"));
    }

    QJsonArray findStudents(const Caller &caller, const QString &search)
    {
        const QString needle = search.trimmed();
        if (needle.size() < 2)
            throw FieldError(QStringLiteral("Type at least two letters of a name."));
        const QSet<QString> blocked = blockedBy(caller);
        QJsonArray people;
        for (const QJsonValue &entry : coaching(caller).value(QStringLiteral("classmates")).toArray()) {
            const QJsonObject person = entry.toObject();
            const QString id = text(person, "studentId");
            if (id != caller.studentId && !blocked.contains(id)
                && text(person, "name").contains(needle, Qt::CaseInsensitive))
                people.append(person);
        }
        return people;
    }

private:
    QJsonObject coaching(const Caller &caller) const { return m_world.coaching(caller.coachingCode); }

    QJsonObject settingsShare(const Caller &caller) const
    {
        return coaching(caller)
            .value(QStringLiteral("chatSettings"))
            .toObject()
            .value(QStringLiteral("students"))
            .toObject()
            .value(caller.studentId)
            .toObject();
    }

    // The coaching's chats as the run has them: those of the data and those
    // opened or requested since.
    QList<QJsonObject> &board(const Caller &caller)
    {
        auto chats = m_chats.find(caller.coachingCode);
        if (chats == m_chats.end()) {
            QList<QJsonObject> seeded;
            for (const QJsonValue &chat : coaching(caller).value(QStringLiteral("chats")).toArray())
                seeded.append(chat.toObject());
            chats = m_chats.insert(caller.coachingCode, seeded);
        }
        return *chats;
    }

    QList<QJsonObject> chatsOf(const Caller &caller)
    {
        QList<QJsonObject> chats;
        for (const QJsonObject &chat : board(caller)) {
            if (isMember(chat, caller.studentId))
                chats.append(chat);
        }
        return chats;
    }

    // Whom the student has blocked, as the sample data starts the run.
    QSet<QString> blockedBy(const Caller &caller) const
    {
        QSet<QString> ids;
        const QJsonArray list = coaching(caller)
                                    .value(QStringLiteral("blockedStudents"))
                                    .toObject()
                                    .value(caller.studentId)
                                    .toArray();
        for (const QJsonValue &entry : list)
            ids.insert(text(entry.toObject(), "studentId"));
        return ids;
    }

    QJsonObject chatFor(const Caller &caller, const QString &chatId)
    {
        for (const QJsonObject &chat : chatsOf(caller)) {
            if (text(chat, "id") == chatId)
                return chat;
        }
        notFound(QStringLiteral("The chat"));
    }

    QJsonObject messageRecord(const Caller &caller, const QJsonObject &chat, const QJsonObject &message) const
    {
        QJsonObject record = message;
        record.insert(QStringLiteral("chatId"), chat.value(QStringLiteral("id")));
        record.insert(QStringLiteral("mine"), text(message, "senderId") == caller.studentId);
        if (!record.contains(QStringLiteral("senderKind")))
            record.insert(QStringLiteral("senderKind"), QStringLiteral("STUDENT"));
        return record;
    }

    QJsonObject chatRecord(const Caller &caller, const QJsonObject &chat)
    {
        QJsonObject record = chat;
        const QJsonArray messages = chat.value(QStringLiteral("messages")).toArray();
        record.remove(QStringLiteral("messages"));
        record.insert(QStringLiteral("memberCount"),
            chat.value(QStringLiteral("memberCount"))
                .toInt(int(chat.value(QStringLiteral("members")).toArray().size())));
        record.insert(QStringLiteral("unread"), m_listStates.of(caller).unread.value(text(chat, "id")));
        if (!messages.isEmpty()) {
            const QJsonObject last = messageRecord(caller, chat, messages.last().toObject());
            record.insert(QStringLiteral("lastMessage"), last);
            record.insert(QStringLiteral("lastAt"), last.value(QStringLiteral("at")));
        }
        const bool admin
            = chat.value(QStringLiteral("admins")).toArray().contains(QJsonValue(caller.studentId));
        record.insert(QStringLiteral("isAdmin"), admin);
        const QString status = text(chat, "status");
        const bool onlyAdmins = chat.value(QStringLiteral("onlyAdminsPost")).toBool();
        QJsonValue cannotPost = QJsonValue::Null;
        if (status != QLatin1String("OPEN"))
            cannotPost = QStringLiteral("This chat is not open.");
        else if (onlyAdmins && !admin)
            cannotPost = QStringLiteral("Only the coaching's teachers post here.");
        record.insert(QStringLiteral("canPost"), cannotPost.isNull());
        record.insert(QStringLiteral("cannotPostReason"), cannotPost);
        record.insert(QStringLiteral("awaitingReply"), !text(chat, "awaitingId").isEmpty());
        record.remove(QStringLiteral("unreadBy"));
        record.remove(QStringLiteral("admins"));
        return record;
    }

    World &m_world;
    PerStudent<ChatListState> m_listStates;
    QHash<QString, QList<QJsonObject>> m_chats; // by coaching
};

void addChatTypes(Schema &schema)
{
    schema.addType(QStringLiteral("ChatAttachment"),
        QStringLiteral("kind: String!, fileName: String, sizeBytes: Int, url: String!"));
    schema.addType(QStringLiteral("ChatReplyTo"),
        QStringLiteral("id: ID!, senderName: String, body: String, attachment: String"));
    schema.addType(QStringLiteral("ChatMessage"),
        QStringLiteral(
            "id: ID!, chatId: ID!, senderKind: String!, senderId: String, senderName: String, body: String, "
            "attachment: ChatAttachment, replyTo: ChatReplyTo, at: DateTime!, deleted: Boolean, "
            "pinned: Boolean, seen: Boolean, mine: Boolean!, systemEvent: String, senderPhotoUrl: String"));
    schema.addType(QStringLiteral("ChatMember"),
        QStringLiteral(
            "id: ID!, kind: String!, name: String!, courseTitle: String, isAdmin: Boolean, online: Boolean, "
            "photoUrl: String"));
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
    schema.addType(QStringLiteral("ChatPerson"),
        QStringLiteral("studentId: ID!, name: String!, courseTitle: String, photoUrl: String"));
}

} // namespace

void addChatFields(Schema &schema, World &world)
{
    addChatTypes(schema);
    const auto fields = std::make_shared<ChatFields>(world);
    schema.addQuery(QStringLiteral("Quorvel_tutorMyChats: [ChatSummary!]!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->chats(call.signedIn()); });
    schema.addQuery(
        QStringLiteral(
            "Quorvel_tutorMyChatMessages(chatId: String!, before: DateTime, take: Int!): ChatPage!"),
        Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->messages(call.signedIn(), call); });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyChatMembers(chatId: String!): [ChatMember!]!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->members(call.signedIn(), call.requiredText(QStringLiteral("chatId")));
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyChatFiles(chatId: String!): [ChatMessage!]!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->files(call.signedIn(), call.requiredText(QStringLiteral("chatId")));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorReadMyChat(chatId: String!): Boolean!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue {
            return fields->read(call.signedIn(), call.requiredText(QStringLiteral("chatId")));
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyChatSettings: MyChatSettings!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->settings(call.signedIn()); });
    schema.addMutation(QStringLiteral("Quorvel_tutorAcceptChatRules: Boolean!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->acceptRules(call.signedIn()); });
    schema.addMutation(QStringLiteral("Quorvel_tutorOpenMyDoubts: ChatSummary!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->openDoubts(call.signedIn()); });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorRequestChat(studentId: String!, reason: String!): ChatSummary!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->requestChat(call.signedIn(), call.requiredText(QStringLiteral("studentId")),
                call.requiredText(QStringLiteral("reason")));
        });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorAnswerChatRequest(chatId: String!, accept: Boolean!): ChatSummary!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->answerRequest(call.signedIn(), call.requiredText(QStringLiteral("chatId")),
                call.flag(QStringLiteral("accept")).value_or(false));
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorFindChatStudents(search: String!): [ChatPerson!]!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->findStudents(call.signedIn(), call.requiredText(QStringLiteral("search")));
        });
}

} // namespace qv::sample
