#pragma once

#include "graphql/schema.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qv::sample {

class World;

// What the chat hub sends: `target` to the students `studentIds` of the
// coaching `coachingCode` (every connection of theirs); `argumentFor` writes
// the argument as the student it goes to sees it ("mine" differs).
struct ChatPush
{
    QString coachingCode;
    QString target;
    QStringList studentIds;
    std::function<QJsonObject(const QString &studentId)> argumentFor;
};

// A file a student uploaded for a chat, kept in memory for the run.
struct UploadedChatFile
{
    QString fileId;
    QString coachingCode;
    QString studentId;
    QString chatId;
    // "IMAGE" or "PDF", as the content says.
    QString kind;
    QString fileName;
    QByteArray bytes;
    bool sent = false;

    QByteArray contentType() const;
    // Where the message that carries it serves it, on this backend.
    QString url() const;
};

// The chats of one run (data/areas/chat.json): every coaching's chats with
// their messages, members and requests, each student's unread counts, mutes,
// rules and blocked classmates, the files uploaded for chats, and who is
// connected to the chat hub. Students change it through GraphQL and the hub,
// the teacher through the teacher control; every change that others should
// see is handed to the push sink for the chat hub ("message", "chat",
// "read", "typing", "presence"), addressed to the chat's student members.
//
// Refusals are FieldError with the text the student is shown.
class ChatBoard
{
public:
    static constexpr int longestPage = 100;
    static constexpr int longestText = 2000;
    // How long a student may delete their own message.
    static constexpr qint64 deleteSeconds = 3600;

    using PushSink = std::function<void(const ChatPush &)>;

    explicit ChatBoard(World &world);

    void setPushSink(PushSink sink) { m_sink = std::move(sink); }

    // Reading.
    QJsonArray chats(const Caller &caller);
    QJsonObject messages(
        const Caller &caller, const QString &chatId, const std::optional<QString> &before, qint64 take);
    QJsonArray members(const Caller &caller, const QString &chatId);
    QJsonArray files(const Caller &caller, const QString &chatId);
    QJsonObject settings(const Caller &caller);
    QJsonArray findStudents(const Caller &caller, const QString &search);
    QJsonArray blockedStudents(const Caller &caller);

    // The student's changes.
    bool read(const Caller &caller, const QString &chatId);
    bool acceptRules(const Caller &caller);
    QJsonObject openDoubts(const Caller &caller);
    QJsonObject requestChat(const Caller &caller, const QString &studentId, const QString &reason);
    QJsonObject answerRequest(const Caller &caller, const QString &chatId, bool accept);
    QJsonObject send(const Caller &caller, const QString &chatId, const std::optional<QString> &body,
        const std::optional<QString> &fileId, const std::optional<QString> &replyToId);
    bool deleteMessage(const Caller &caller, const QString &messageId);
    bool pin(const Caller &caller, const QString &messageId, bool pinned);
    bool mute(const Caller &caller, const QString &chatId, const std::optional<QDateTime> &until);
    QJsonObject close(const Caller &caller, const QString &chatId);
    bool leave(const Caller &caller, const QString &chatId);
    bool report(const Caller &caller, const QString &chatId, const std::optional<QString> &messageId,
        const QString &reason);
    // Blocking closes the open or requested direct chat between the two.
    bool setBlocked(const Caller &caller, const QString &studentId, bool blocked);
    int reports() const { return m_reports; }

    // Files: an upload for a chat the caller may write in, classified by its
    // content and held to the coaching's limits; the file id the message
    // names. `refusal` takes the HTTP status to answer with.
    QJsonObject upload(const Caller &caller, const QString &chatId, const QString &fileName,
        const QByteArray &bytes, int *refusal = nullptr);
    // An uploaded file by its id; none when there is none.
    const UploadedChatFile *uploaded(const QString &fileId) const;

    // The chat hub: typing relayed to the chat's other members, and each
    // student's connections, whose first and last tell the others.
    void typing(const Caller &caller, const QString &chatId);
    void connected(const Caller &caller);
    void disconnected(const Caller &caller);

    // The teacher's side: a message as staff (`staffId` a staff member of the
    // chat, its first by default) and the chat's state.
    QJsonObject staffSay(
        const QString &coachingCode, const QString &chatId, const QString &text, const QString &staffId = {});
    QJsonObject summary(const QString &coachingCode, const QString &chatId);
    QJsonArray chatIds(const QString &coachingCode);

private:
    // Tells everyone who shares a chat with the caller that the caller came
    // online or went offline.
    void pushPresence(const Caller &caller, bool online);
    struct StudentState
    {
        bool rulesAccepted = false;
        QHash<QString, qint64> unread; // by chat id
        // By chat id; an invalid moment is a mute ended in the run.
        QHash<QString, QDateTime> mutedUntil;
        QList<QJsonObject> blocked;
    };

    StudentState &stateOf(const QString &coachingCode, const QString &studentId);
    StudentState &stateOf(const Caller &caller) { return stateOf(caller.coachingCode, caller.studentId); }
    QJsonObject coaching(const QString &code) const;
    QJsonObject settingsShare(const QString &coachingCode, const QString &studentId) const;
    QList<QJsonObject> &board(const QString &coachingCode);
    QJsonObject &chatFor(const Caller &caller, const QString &chatId);
    QJsonObject *chatById(const QString &coachingCode, const QString &chatId);
    // The chat that holds a message of the caller's; the message's index.
    std::pair<QJsonObject *, qsizetype> messageFor(const Caller &caller, const QString &messageId);
    bool isBlockedBetween(const QString &coachingCode, const QString &a, const QString &b);
    QString displayName(const QString &coachingCode, const QString &studentId) const;
    void checkCanPost(const Caller &caller, const QJsonObject &chat);
    std::optional<QString> cannotPost(
        const QString &coachingCode, const QString &studentId, const QJsonObject &chat);

    QJsonObject messageRecord(
        const QString &studentId, const QJsonObject &chat, const QJsonObject &message) const;
    QJsonObject chatRecord(const QString &coachingCode, const QString &studentId, const QJsonObject &chat);
    QJsonArray memberRecords(const QString &coachingCode, const QJsonObject &chat) const;
    bool online(const QString &coachingCode, const QJsonObject &member) const;

    // Appends a message, counts it unread for the students other than its
    // author (its sender unless named) and pushes it to the members.
    QJsonObject post(
        const QString &coachingCode, QJsonObject &chat, QJsonObject message, const QString &author = {});
    QJsonObject systemMessage(const QString &text) const;
    void push(const QString &coachingCode, const QString &target, const QStringList &studentIds,
        std::function<QJsonObject(const QString &studentId)> argumentFor);
    void pushChanged(const QString &coachingCode, const QJsonObject &chat, const QStringList &also = {});
    QStringList studentMembers(const QJsonObject &chat) const;

    World &m_world;
    PushSink m_sink;
    QHash<QString, QList<QJsonObject>> m_chats; // by coaching
    QHash<QString, StudentState> m_states; // by studentKey
    QHash<QString, UploadedChatFile> m_uploads; // by file id
    QHash<QString, int> m_connections; // by studentKey
    QSet<QString> m_seenLive; // studentKeys that connected in this run
    int m_reports = 0;
};

} // namespace qv::sample
