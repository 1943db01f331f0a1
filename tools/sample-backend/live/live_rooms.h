#pragma once

#include "graphql/schema.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>

namespace qv::sample {

class World;

// What the room hub sends: `target` to the students in the room of
// `materialId` at `coachingCode`, or only to `studentId` when it is set;
// `argumentFor` writes the argument as the student it goes to sees it.
struct RoomPush
{
    QString coachingCode;
    QString materialId;
    QString target;
    QString studentId;
    std::function<QJsonObject(const QString &studentId)> argumentFor;
};

// The rooms beside the live classes of one run: the class chat with doubts,
// the pinned message, polls, slow mode and chat on or off, blocked students,
// raised hands and the teacher's invitation to one student to speak. A room
// starts from "liveRooms" of its coaching's sample data (messages, pinned
// message, polls, viewers) and changes with what students and the teacher
// do; every change is handed to the push sink for the room hub.
//
// The students' side fails with FieldError; the teacher's side with
// FieldError too, naming what cannot be done.
class LiveRooms
{
public:
    // Messages in a room's first read; older ones come in pages.
    static constexpr int firstPage = 20;
    static constexpr qint64 inviteSeconds = 30;
    static constexpr qint64 talkSeconds = 180;
    static constexpr int longestText = 500;

    using PushSink = std::function<void(const RoomPush &)>;
    // The media endpoints of one talk ({publishUrl, listenUrl, iceServers,
    // expiresAt}); they belong to the media server.
    using MediaFor = std::function<QJsonObject(const QString &talkId, const QDateTime &expiresAt)>;

    LiveRooms(World &world, MediaFor media);

    void setPushSink(PushSink sink) { m_sink = std::move(sink); }

    // The student's side, for a live class of one of the caller's courses.
    QJsonObject room(const Caller &caller, const QString &materialId);
    QJsonArray earlier(
        const Caller &caller, const QString &materialId, const std::optional<QDateTime> &before, qint64 take);
    QJsonObject post(const Caller &caller, const QString &materialId, const QString &text, bool doubt);
    bool hand(const Caller &caller, const QString &materialId, bool raised);
    QJsonObject vote(
        const Caller &caller, const QString &materialId, const QString &pollId, const QStringList &optionIds);
    QJsonObject answerTalk(
        const Caller &caller, const QString &materialId, const QString &talkId, bool accept);
    QJsonObject talkLive(const Caller &caller, const QString &materialId, const QString &talkId);
    QJsonObject talkMedia(const Caller &caller, const QString &materialId, const QString &talkId);
    QJsonObject endTalk(const Caller &caller, const QString &materialId, const QString &talkId, bool failed);

    // The media endpoint's question about a talk's voice: the current talk
    // of a room, accepted or live, may connect; one invited or ended may
    // not; any other is unknown.
    enum class MediaAccess { Unknown, Closed, Open };
    MediaAccess mediaAccess(const QString &talkId) const;

    // The room hub: a connection of the caller joins the room of a live
    // class and leaves it; joined students count as viewers.
    void join(const Caller &caller, const QString &materialId);
    void leave(const Caller &caller, const QString &materialId);

    // The teacher's side, on the room of `materialId` at `coachingCode`.
    QJsonObject say(const QString &coachingCode, const QString &materialId, const QString &text);
    // Answers the oldest doubt not yet answered, with `text`.
    QJsonObject answerDoubt(const QString &coachingCode, const QString &materialId, const QString &text);
    void remove(const QString &coachingCode, const QString &materialId, const QString &messageId);
    // Pins a message, the teacher's newest when `messageId` is empty.
    void pin(const QString &coachingCode, const QString &materialId, const QString &messageId);
    void unpin(const QString &coachingCode, const QString &materialId);
    QString openPoll(const QString &coachingCode, const QString &materialId, const QString &question,
        const QStringList &options, bool multiple);
    // Closes the newest open poll and shows its results.
    void closePoll(const QString &coachingCode, const QString &materialId);
    void setSlowSeconds(const QString &coachingCode, const QString &materialId, qint64 seconds);
    void setChatOn(const QString &coachingCode, const QString &materialId, bool on);
    // Blocks for `seconds`, or until unblocked when it is 0.
    void block(
        const QString &coachingCode, const QString &materialId, const QString &studentId, qint64 seconds);
    void unblock(const QString &coachingCode, const QString &materialId, const QString &studentId);
    void lowerHands(const QString &coachingCode, const QString &materialId);
    QString invite(const QString &coachingCode, const QString &materialId, const QString &studentId);
    void endTalkByTeacher(const QString &coachingCode, const QString &materialId);
    // Ends the class before its time: the stage turns ENDED and a talk ends.
    void endClass(const QString &coachingCode, const QString &materialId);

    // The room's state for the teacher control.
    QJsonObject summary(const QString &coachingCode, const QString &materialId);
    QString stage(const QString &coachingCode, const QString &materialId);

    // Does what is due by the world's clock: timed blocks run out,
    // invitations are missed, talks time out, and a class's stage change is
    // pushed.
    void tick();

private:
    struct Message
    {
        QString id;
        bool staff = false;
        QString name;
        QString studentId;
        QString text;
        bool doubt = false;
        QDateTime at;
        QDateTime answeredAt;
        bool masked = false;
    };
    struct Poll
    {
        QString id;
        QString question;
        bool multiple = false;
        bool open = true;
        bool showResults = false;
        QDateTime createdAt;
        QList<QPair<QString, QString>> options; // id, text
        QHash<QString, qint64> seededVotes; // by option id
        qint64 seededVoters = 0;
        QHash<QString, QStringList> votes; // by student id
    };
    struct Talk
    {
        QString id;
        QString studentId;
        QString studentName;
        QString state; // INVITED, ACCEPTED, LIVE, ENDED
        QDateTime inviteExpiresAt;
        QDateTime endsAt;
        QString endedReason;
    };
    struct Room
    {
        QString coachingCode;
        QString materialId;
        QJsonObject material;
        QString teacherName;
        qint64 seededViewers = 0;
        QList<Message> messages; // oldest first
        QString pinnedId;
        QList<Poll> polls;
        bool chatOn = true;
        qint64 slowSeconds = 0;
        QSet<QString> hands;
        QHash<QString, QDateTime> blocked; // until; invalid until unblocked
        QHash<QString, QDateTime> lastPost;
        QHash<QString, int> viewers; // joined connections by student id
        std::optional<Talk> talk;
        QString speaker; // the name last pushed as speaking; empty for nobody
        bool endedEarly = false;
        QString lastStage;
    };

    Room &roomFor(const Caller &caller, const QString &materialId);
    Room &teacherRoom(const QString &coachingCode, const QString &materialId);
    Room &roomAt(const QString &coachingCode, const QJsonObject &material);
    Room &liveRoomFor(const Caller &caller, const QString &materialId);
    Talk &talkOf(Room &room, const Caller &caller, const QString &talkId);
    QString stageOf(const Room &room) const;
    QJsonObject roomJson(const Room &room, const QString &studentId) const;
    QJsonObject messageJson(const Message &message, const QString &studentId) const;
    QJsonObject pollJson(const Poll &poll, const QString &studentId) const;
    QJsonObject talkJson(const Room &room, const Talk &talk) const;
    QJsonObject blockedJson(const Room &room, const QString &studentId) const;
    const Message *message(const Room &room, const QString &id) const;
    void push(const Room &room, const QString &target, const QString &studentId,
        std::function<QJsonObject(const QString &)> argumentFor);
    void pushMessage(const Room &room, const QString &messageId);
    void pushPinned(const Room &room);
    void pushSettings(const Room &room);
    void pushPoll(const Room &room, const QString &pollId);
    void pushTalk(Room &room, const QString &endedReason = {});
    void pushBlocked(const Room &room, const QString &studentId);

    World &m_world;
    MediaFor m_media;
    PushSink m_sink;
    std::map<QString, Room> m_rooms; // by coaching code and material id
};

} // namespace qv::sample
