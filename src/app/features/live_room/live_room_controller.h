#pragma once

#include "features/live_room/live_room_api.h"
#include "features/live_room/live_room_hub.h"
#include "features/live_room/live_room_state.h"
#include "features/live_room/talk_voice.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

// The room of one live class beside its video: reads the room, keeps the
// room's hub in it while the class is on air, folds every push into one
// state, offers the student's actions, and runs a talk the teacher invites
// the student to. It shows nothing itself: the texts it gives are the
// server's or the failures' own.
//
// The actions never throw: they give none on success and an error text
// otherwise (the server's message, or an empty text for a lost connection,
// which the views show as their own no-connection text).
namespace qv {

class LiveTestClock;
class LiveTestTimer;

// The text an action gives for `failure`: the server's message, an empty
// text for a lost connection, else the failure's own text.
QString liveRoomReason(const std::exception_ptr &failure);

class LiveRoomController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString stage READ stage NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    // The read failed: "failed" or "unavailable"; "" otherwise.
    Q_PROPERTY(QString failure READ failure NOTIFY changed)
    Q_PROPERTY(bool onAir READ onAir NOTIFY changed)
    Q_PROPERTY(bool ended READ ended NOTIFY changed)
    Q_PROPERTY(bool offline READ offline NOTIFY changed)
    Q_PROPERTY(bool canWrite READ canWrite NOTIFY changed)
    Q_PROPERTY(bool chatOn READ chatOn NOTIFY changed)
    Q_PROPERTY(int slowSeconds READ slowSeconds NOTIFY changed)
    Q_PROPERTY(bool handRaised READ handRaised NOTIFY changed)
    Q_PROPERTY(bool blocked READ blocked NOTIFY changed)
    Q_PROPERTY(int viewers READ viewers NOTIFY changed)
    Q_PROPERTY(bool loadingEarlier READ loadingEarlier NOTIFY changed)
    Q_PROPERTY(bool noEarlier READ noEarlier NOTIFY changed)
    Q_PROPERTY(int incoming READ incoming NOTIFY changed)
    Q_PROPERTY(QString speakerName READ speakerName NOTIFY changed)
    Q_PROPERTY(bool invited READ invited NOTIFY changed)
    // "none", "connecting", "on" or "lost".
    Q_PROPERTY(QString voice READ voice NOTIFY changed)
    Q_PROPERTY(bool hearingTeacher READ hearingTeacher NOTIFY changed)
    Q_PROPERTY(bool micOn READ micOn NOTIFY changed)
    Q_PROPERTY(bool hasTalkEnded READ hasTalkEnded NOTIFY changed)
    Q_PROPERTY(QString talkError READ talkError NOTIFY changed)
    // The chat, oldest first, and the pinned message (undefined without
    // one): LiveMessage rows.
    Q_PROPERTY(QVariantList messages READ messageRows NOTIFY messagesChanged)
    Q_PROPERTY(QVariant pinned READ pinnedRow NOTIFY messagesChanged)
    // LivePoll rows, newest pushed first.
    Q_PROPERTY(QVariantList polls READ pollRows NOTIFY pollsChanged)
    // When an invitation's window ends, on the room's clock (ms); -1 without
    // one.
    Q_PROPERTY(double inviteUntil READ inviteUntilMs NOTIFY changed)
    Q_PROPERTY(QString teacherName READ teacherName NOTIFY changed)
    // Why the talk that just ended ended ("declined", "missed", "teacher",
    // "student", "timeout", "classEnded", "failed"); "" when it gave no
    // reason or no talk ended.
    Q_PROPERTY(QString talkEndedReason READ talkEndedReason NOTIFY changed)
    // The stage is neither "LIVE" nor "ENDED".
    Q_PROPERTY(bool waiting READ waiting NOTIFY changed)
    // When a block ends, on the room's clock (ms); -1 without one.
    Q_PROPERTY(double blockedUntil READ blockedUntilMs NOTIFY changed)
    // The most characters a chat message may have.
    Q_PROPERTY(int chatLimit READ chatLimit CONSTANT)

    // For the talk overlay: the student's own talk ("invited", "accepted" or
    // "live"; "" without one) and whether the teacher muted it.
    Q_PROPERTY(QString talkState READ talkState NOTIFY changed)
    Q_PROPERTY(bool talkMuted READ talkMuted NOTIFY changed)

public:
    struct Dependencies
    {
        QString materialId;
        LiveTestClock *clock = nullptr;
        // Made afresh for every call.
        std::function<std::shared_ptr<LiveRoomRepository>()> repository;
        // Made for every start of the room's live channel.
        std::function<std::unique_ptr<LiveRoomHub>()> hub;
        // Someone is signed in, so the hub has a token to ask for.
        std::function<bool()> signedIn;
        // Made for every voice of a talk; without it every voice fails to
        // start as "network".
        std::function<std::unique_ptr<TalkVoice>()> voice;
        // Silences the lesson player while a voice runs.
        std::function<void(bool ducked)> duck;
    };

    // The clock must outlive this object.
    explicit LiveRoomController(Dependencies dependencies, QObject *parent = nullptr);
    // Ends an open talk at the server as ended by the student and stops
    // the voice and the hub.
    ~LiveRoomController() override;

    const LiveRoomState &state() const { return m_state; }

    // The class's on-air flag or stage changed.
    Q_INVOKABLE void sync(bool onAir, const QString &stage);
    QCoro::Task<> loadEarlier();
    QCoro::Task<std::optional<QString>> send(QString text, bool doubt);
    QCoro::Task<std::optional<QString>> setHand(bool raised);
    QCoro::Task<std::optional<QString>> vote(QString pollId, QStringList optionIds);
    QCoro::Task<> retry();

    // The talk: none when the voice started (or there was nothing to
    // accept), else the answer's error text or the voice failure's name.
    QCoro::Task<std::optional<QString>> acceptTalk();
    QCoro::Task<> declineTalk();
    QCoro::Task<> endTalk(bool failed = false);
    QCoro::Task<> setMicOn(bool on);
    Q_INVOKABLE void talkNoticed();

    // For QML: they start the work and return at once. When a send, a hand
    // change, a vote or an acceptance is over, `actionFinished` tells which.
    Q_INVOKABLE void sendMessage(const QString &text, bool doubt);
    Q_INVOKABLE void raiseHand(bool raised);
    Q_INVOKABLE void votePoll(const QString &pollId, const QStringList &optionIds);
    Q_INVOKABLE void loadOlder();
    Q_INVOKABLE void retryRoom();
    Q_INVOKABLE void accept();
    Q_INVOKABLE void decline();
    Q_INVOKABLE void hangUp();
    Q_INVOKABLE void switchMic(bool on);
    // The characters of `text` as the chat limit counts them.
    Q_INVOKABLE int chatLength(const QString &text) const;
    // For the talk overlay's countdown: the time left to answer the
    // invitation on the room's clock (ms); 0 without a window.
    Q_INVOKABLE double inviteLeftMs() const;

    QString stage() const { return m_state.stage; }
    bool loading() const { return m_state.phase == LiveRoomPhase::Loading; }
    bool ready() const { return m_state.phase == LiveRoomPhase::Ready; }
    QString failure() const;
    bool onAir() const { return m_state.onAir(); }
    bool ended() const { return m_state.ended(); }
    bool offline() const { return m_state.offline(); }
    bool canWrite() const { return m_state.canWrite(); }
    bool chatOn() const { return m_state.settings.chatOn; }
    int slowSeconds() const { return int(m_state.settings.slowSeconds); }
    bool handRaised() const { return m_state.handRaised; }
    bool blocked() const { return m_state.blocked; }
    int viewers() const { return int(m_state.viewers); }
    bool loadingEarlier() const { return m_state.loadingEarlier; }
    bool noEarlier() const { return m_state.noEarlier; }
    int incoming() const { return m_state.incoming; }
    QString speakerName() const { return m_state.speakerName.value_or(QString()); }
    bool invited() const { return m_state.invited(); }
    QString voice() const;
    bool hearingTeacher() const { return m_state.hearingTeacher; }
    bool micOn() const { return m_state.micOn; }
    bool hasTalkEnded() const { return m_state.talkEnded.has_value(); }
    QString talkError() const { return m_state.talkError.value_or(QString()); }
    int chatLimit() const;
    QVariantList messageRows() const;
    QVariant pinnedRow() const;
    QVariantList pollRows() const;
    double inviteUntilMs() const;
    bool waiting() const { return m_state.waiting(); }
    double blockedUntilMs() const;
    QString teacherName() const;
    QString talkEndedReason() const;
    QString talkState() const;
    bool talkMuted() const { return m_state.talk && m_state.talk->muted; }

    // A read gives at most this many messages; fewer means none are older.
    static constexpr int roomPage = 100;
    static constexpr int earlierPage = 50;
    static constexpr qint64 inviteWindowMs = 7000;

Q_SIGNALS:
    void changed();
    void messagesChanged();
    void pollsChanged();
    // `action` is "send", "hand", "vote" or "accept"; `subject` the poll's
    // id for a vote, else empty; `failed` with the error text as `reason`
    // (empty for a lost connection).
    void actionFinished(const QString &action, const QString &subject, bool failed, const QString &reason);

private:
    void setState(LiveRoomState state);
    std::shared_ptr<LiveRoomRepository> repository();
    QDateTime now() const;

    QCoro::Task<> start();
    QCoro::Task<> load();
    void apply(const MyLiveRoom &room);
    void handle(const LiveRoomEvent &event);
    void upsert(const LiveMessage &message, bool live);
    void upsertPoll(const LivePoll &poll, bool keepMine);
    void scheduleUnblock();
    void stopHub();

    void talkChanged(const std::optional<LiveTalk> &talk, bool fromRead);
    QCoro::Task<std::optional<QString>> startVoice(LiveTalkMedia media);
    QCoro::Task<QString> failVoice(QString name);
    QCoro::Task<> reconnectVoice(LiveTalk talk);
    QCoro::Task<> stopVoice();
    QCoro::Task<> goLive(QString talkId);
    void voiceStatus(TalkVoiceStatus status);
    void scheduleTalkEnd(const LiveTalk &talk);
    void talkOver(const LiveTalk &ended);
    void report(QString action, QString subject, QCoro::Task<std::optional<QString>> running);

    Dependencies m_deps;
    LiveRoomState m_state;
    std::shared_ptr<LiveRoomHub> m_hub;
    bool m_starting = false;
    QSet<QString> m_counted;
    std::shared_ptr<LiveRoomRepository> m_lastRepository;
    std::optional<LiveTalk> m_lastTalk;
    std::shared_ptr<TalkVoice> m_voice;
    std::unique_ptr<LiveTestTimer> m_unblockTimer;
    std::unique_ptr<LiveTestTimer> m_inviteTimer;
    std::unique_ptr<LiveTestTimer> m_talkEndTimer;
    // The talks the invite and talk-end timers were started for.
    QString m_inviteTalkId;
    QString m_endingTalkId;
};

} // namespace qv
