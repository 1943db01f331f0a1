#pragma once

#include "chat/chat_events.h"
#include "live_test/live_hold_queue.h"
#include "live_test/live_test_events.h"
#include "live_test/live_test_state.h"
#include "session/sign_in.h"

#include <QObject>
#include <QSet>
#include <QVariant>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace qv {

class AppLifecycle;
class ChatHub;
class LiveTestClock;
class LiveTestHub;
class LiveTestTimer;
class StudyApi;

// The test's three sounds.
enum class LiveTestSound { Ding, DrumRoll, Applause };

// liveTestProvider: the one owner of the student's live test for the life
// of the app. It shows one invitation at a time (pushed over the chat hub or
// found by `checkNow`), joins a session, takes the student into the live
// class that runs it, and applies the session's pushes.
//
// Every question, closing, reveal and end is held back by the student's
// video lag and shown when the video has caught up; a held question gets its
// full time from then. A cancellation shows at once. Answers and lag reports
// carry the lag to the server.
//
// A renewed token keeps the session (the hub asks for the token at every
// attempt); another coaching or student leaves it. When the hub's connection
// ends for good during a run, `connectionLost` shows it while the controller
// connects and joins again with growing waits.
class LiveTestController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasInvite READ hasInvite NOTIFY changed)
    Q_PROPERTY(QString inviteSessionId READ inviteSessionId NOTIFY changed)
    Q_PROPERTY(QString inviteTitle READ inviteTitle NOTIFY changed)
    Q_PROPERTY(int inviteQuestionCount READ inviteQuestionCount NOTIFY changed)
    Q_PROPERTY(int inviteSecondsPerQuestion READ inviteSecondsPerQuestion NOTIFY changed)
    // In a session, joining or joined.
    Q_PROPERTY(bool inSession READ inSession NOTIFY changed)
    Q_PROPERTY(QString sessionId READ sessionId NOTIFY changed)
    Q_PROPERTY(bool joining READ joining NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(int questionCount READ questionCount NOTIFY changed)
    Q_PROPERTY(int secondsPerQuestion READ secondsPerQuestion NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString questionState READ questionState NOTIFY changed)
    // The question takes answers.
    Q_PROPERTY(bool questionOpen READ questionOpen NOTIFY changed)
    Q_PROPERTY(bool hasQuestion READ hasQuestion NOTIFY changed)
    Q_PROPERTY(qv::LiveQuestion question READ question NOTIFY changed)
    Q_PROPERTY(QStringList selected READ selected NOTIFY changed)
    Q_PROPERTY(QStringList myOptionIds READ myOptionIds NOTIFY changed)
    // Undefined when no number was sent.
    Q_PROPERTY(QVariant myNumeric READ myNumeric NOTIFY changed)
    Q_PROPERTY(bool submitted READ submitted NOTIFY changed)
    Q_PROPERTY(bool hasRevealed READ hasRevealed NOTIFY changed)
    Q_PROPERTY(qv::LiveRevealed revealed READ revealed NOTIFY changed)
    Q_PROPERTY(int score READ score NOTIFY changed)
    Q_PROPERTY(bool hasFinished READ hasFinished NOTIFY changed)
    Q_PROPERTY(qv::LiveFinished finished READ finished NOTIFY changed)
    Q_PROPERTY(bool resultShown READ resultShown NOTIFY changed)
    Q_PROPERTY(bool cancelled READ cancelled NOTIFY changed)
    // "" when there is none; English, shown as it is.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool connectionLost READ connectionLost NOTIFY changed)
    Q_PROPERTY(bool runOpen READ runOpen NOTIFY changed)
    // When the question runs out, on the local clock (ms); -1 without one.
    Q_PROPERTY(double questionEndsAt READ questionEndsAt NOTIFY changed)

public:
    struct Dependencies
    {
        LiveTestHub *hub = nullptr;
        // Its live-test invitations show, even after a dismissal.
        ChatHub *chat = nullptr;
        LiveTestClock *clock = nullptr;
        // Resumed: join again, or look for a live test. None: never.
        AppLifecycle *lifecycle = nullptr;
        // The video lag now, given the backend's clock minus the local one
        // (the lag meter's).
        std::function<qint64(qint64 offsetMs)> lagMs;
        std::function<std::optional<SignIn>()> activeSignIn;
        std::function<std::shared_ptr<StudyApi>()> api;
        // The backend's clock minus the local one, from the answers'
        // "date" headers.
        std::function<qint64()> serverOffsetMs;
        // The router's location, path and query.
        std::function<QString()> currentLocation;
        // Asks a data list again by its name ("myLiveTestNow", "myAttempts",
        // "myTests").
        std::function<void(const QString &name)> refresh;
        std::function<void(LiveTestSound sound)> play;
        std::function<bool()> muted;
    };

    // Everything must outlive this object. With a sign-in, `checkNow` runs
    // right after.
    explicit LiveTestController(Dependencies dependencies, QObject *parent = nullptr);
    ~LiveTestController() override;

    const LiveTestState &state() const { return m_state; }
    // The clock its timing runs on, for views that keep time with it.
    LiveTestClock &clock() const { return *m_deps.clock; }

    // Looks for a live test open now and shows the first one not dismissed,
    // when no session and no invitation is on screen. Failures go to the
    // debug log.
    QCoro::Task<> checkNow();
    // Shows `invite` unless a session is present or it was dismissed; `again`
    // forgets an earlier dismissal.
    void invited(const LiveTestInvite &invite, bool again = false);
    // Joins `sessionId` unless already in it; true when in it.
    QCoro::Task<bool> open(QString sessionId);
    // Joins `sessionId` (leaving another session first) and takes the
    // student to its class; true when joined. A join of the session being
    // joined waits for that join.
    QCoro::Task<bool> join(QString sessionId, std::optional<QString> title = std::nullopt);
    QCoro::Task<bool> acceptInvite();
    Q_INVOKABLE void dismissInvite();
    // Ticks or unticks an option of the open multi-choice question.
    Q_INVOKABLE void toggle(const QString &optionId);
    // Sends the answer to the open question: `optionIds`, or else the ticked
    // options of a multi-choice question, and/or `numeric`. Nothing to send,
    // or an answer already sent, sends nothing.
    QCoro::Task<> answer(std::optional<QStringList> optionIds, std::optional<double> numeric);
    // The time left on the question, in ms.
    Q_INVOKABLE qint64 remainingMs() const;
    // Tells the server the lag, while the run is open.
    Q_INVOKABLE void reportLag();
    // Leaves the session (and a shown invitation); after a finished test the
    // lists of attempts, tests and live tests are asked again.
    QCoro::Task<> leave();
    Q_INVOKABLE void clearError();

    // The same, for QML: they start the work and return at once.
    Q_INVOKABLE void openTest(const QString &sessionId);
    Q_INVOKABLE void accept();
    // `optionIds` a list of texts or undefined; `numeric` a number or
    // undefined.
    Q_INVOKABLE void sendAnswer(const QVariant &optionIds, const QVariant &numeric);
    Q_INVOKABLE void leaveTest();

    // The active sign-in changed. Another coaching or student leaves the
    // session and looks for live tests of the new one; a renewed token
    // changes nothing.
    void signInChanged(const std::optional<SignIn> &previous, const std::optional<SignIn> &next);

    bool hasInvite() const { return m_state.invite.has_value(); }
    QString inviteSessionId() const { return m_state.invite ? m_state.invite->sessionId : QString(); }
    QString inviteTitle() const { return m_state.invite ? m_state.invite->title : QString(); }
    int inviteQuestionCount() const { return m_state.invite ? int(m_state.invite->questionCount) : 0; }
    int inviteSecondsPerQuestion() const
    {
        return m_state.invite ? int(m_state.invite->secondsPerQuestion) : 0;
    }
    bool inSession() const { return m_state.sessionId.has_value(); }
    QString sessionId() const { return m_state.sessionId.value_or(QString()); }
    bool joining() const { return m_state.joining; }
    QString title() const { return m_state.title; }
    int questionCount() const { return int(m_state.questionCount); }
    int secondsPerQuestion() const { return int(m_state.secondsPerQuestion); }
    QString status() const { return m_state.status; }
    QString questionState() const { return m_state.questionState; }
    bool questionOpen() const { return m_state.open(); }
    bool hasQuestion() const { return m_state.question.has_value(); }
    LiveQuestion question() const { return m_state.question.value_or(LiveQuestion()); }
    QStringList selected() const { return m_state.selected; }
    QStringList myOptionIds() const { return m_state.myOptionIds; }
    QVariant myNumeric() const { return m_state.myNumeric ? QVariant(*m_state.myNumeric) : QVariant(); }
    bool submitted() const { return m_state.submitted; }
    bool hasRevealed() const { return m_state.revealed.has_value(); }
    LiveRevealed revealed() const { return m_state.revealed.value_or(LiveRevealed()); }
    int score() const { return int(m_state.score); }
    bool hasFinished() const { return m_state.finished.has_value(); }
    LiveFinished finished() const { return m_state.finished.value_or(LiveFinished()); }
    bool resultShown() const { return m_state.resultShown; }
    bool cancelled() const { return m_state.cancelled; }
    QString error() const { return m_state.error.value_or(QString()); }
    bool connectionLost() const { return m_state.connectionLost; }
    bool runOpen() const { return m_state.runOpen(); }
    double questionEndsAt() const { return m_state.questionEndsAt ? double(*m_state.questionEndsAt) : -1; }

Q_SIGNALS:
    void changed();
    // Take the student to `route` (the live class).
    void pushRequested(const QString &route);

private:
    void set(LiveTestState next);
    qint64 now() const;
    qint64 lagNow() const;
    std::optional<SignIn> activeSignIn() const;
    void refresh(const QString &name) const;
    void play(LiveTestSound sound) const;

    void chatEvent(const ChatEvent &event);
    void hubEvent(const LiveTestEvent &event);
    void resumed();
    QCoro::Task<bool> rejoin(QString sessionId);
    QCoro::Task<> intoClass(QString sessionId, std::optional<QString> materialId);
    void apply(const LiveSnapshot &snapshot);
    void dropHeld();
    void hold(const LiveTestEvent &event);
    void wake();
    void release();
    void show(const LiveTestEvent &event, bool held);
    void connectionClosed();
    void retryRejoin();

    Dependencies m_deps;
    LiveTestState m_state;
    // Bumped by every join and leave: work begun for an earlier session (or
    // an earlier join of the same one) changes nothing when it ends.
    quint64 m_round = 0;
    LiveHoldQueue<LiveTestEvent> m_held;
    std::unique_ptr<LiveTestTimer> m_wakeTimer;
    std::unique_ptr<LiveTestTimer> m_resultTimer;
    std::unique_ptr<LiveTestTimer> m_retryTimer;
    int m_retryAttempt = 0;
    // Sessions whose invitation the student dismissed, for the run.
    QSet<QString> m_dismissed;
};

} // namespace qv
