#pragma once

#include "api/challenge_models.h"
#include "features/challenge/challenge_play_rows.h"
#include "features/challenge/challenge_play_rules.h"
#include "features/games/game_player_items.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

#include <QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace qv {

class AppLifecycle;
class DataProviders;
class LiveTestClock;
class LiveTestTimer;
class Router;
class ScreenAwake;
class StudentApp;
class StudyApi;

// The play of one challenge drop ("/challenge/:dropId"): the server owns the
// questions, the clock and the score; this turns its remaining seconds into
// a countdown, sends one answer at a time, hands a game drop's events in,
// and ends the play on the server when the student leaves: by Back after
// asking, by hiding the app, or by keeping another window in front for
// longer than a short grace. The display stays awake while it lives.
//
// Made by ChallengeScreen.qml, it takes its services from the app when
// completed; tests call `use`. Its texts are made when read, so a language
// switch reads them again.
class ChallengePlayController : public QObject, public UsesApp<ChallengePlayController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QString dropId READ dropId WRITE setDropId NOTIFY dropIdChanged)
    Q_PROPERTY(Stage stage READ stage NOTIFY changed)
    // Ready, a question, its verdict, the game or its check: leaving ends
    // the play.
    Q_PROPERTY(bool playing READ playing NOTIFY changed)
    Q_PROPERTY(bool hasLeft READ hasLeft NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY changed)

    // The ready card: the challenge's name, and the game's for a game drop.
    Q_PROPERTY(QString readySubtitle READ readySubtitle NOTIFY changed)

    // A game drop's round and the game's name, for the game player.
    Q_PROPERTY(qv::GameRoundItem round READ round NOTIFY changed)
    Q_PROPERTY(QString gameTitle READ gameTitle NOTIFY changed)

    // The question on show.
    Q_PROPERTY(QString questionLabel READ questionLabel NOTIFY changed)
    Q_PROPERTY(int score READ score NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString questionId READ questionId NOTIFY changed)
    Q_PROPERTY(QString questionText READ questionText NOTIFY changed)
    Q_PROPERTY(QList<qv::ChallengeOptionEntry> options READ options NOTIFY changed)
    // The question's picture or video, resolved; empty without one, or when
    // its address is not http(s).
    Q_PROPERTY(QUrl mediaUrl READ mediaUrl NOTIFY changed)
    Q_PROPERTY(bool hasMedia READ hasMedia NOTIFY changed)
    Q_PROPERTY(bool mediaIsVideo READ mediaIsVideo NOTIFY changed)
    // Taps do nothing: an answer is on its way, or shown.
    Q_PROPERTY(bool locked READ locked NOTIFY changed)
    Q_PROPERTY(bool answered READ answered NOTIFY changed)
    // The countdown ring, told on its own at every step of the clock.
    Q_PROPERTY(double ringShare READ ringShare NOTIFY clockChanged)
    Q_PROPERTY(bool ringWarns READ ringWarns NOTIFY clockChanged)
    // The seconds left, or "✓" / "✗" once answered.
    Q_PROPERTY(QString ringText READ ringText NOTIFY clockChanged)
    // Shown as a flame above 1.
    Q_PROPERTY(int streak READ streak NOTIFY changed)
    Q_PROPERTY(QString streakText READ streakText NOTIFY changed)
    // The verdict on the answer shown ("" for the key without one).
    Q_PROPERTY(QString verdictKey READ verdictKey NOTIFY changed)
    Q_PROPERTY(bool verdictCorrect READ verdictCorrect NOTIFY changed)
    Q_PROPERTY(QString verdictHeadline READ verdictHeadline NOTIFY changed)
    Q_PROPERTY(int verdictPoints READ verdictPoints NOTIFY changed)
    Q_PROPERTY(QString verdictDetail READ verdictDetail NOTIFY changed)

    // The result view.
    Q_PROPERTY(bool ended READ ended NOTIFY changed)
    Q_PROPERTY(int finalScore READ finalScore NOTIFY changed)
    Q_PROPERTY(QString endedNote READ endedNote NOTIFY changed)
    Q_PROPERTY(QString resultLine READ resultLine NOTIFY changed)
    // The line is a game's ("challenge-game-score").
    Q_PROPERTY(bool resultIsGame READ resultIsGame NOTIFY changed)
    Q_PROPERTY(QString bestStreakLine READ bestStreakLine NOTIFY changed)
    Q_PROPERTY(QString rankLine READ rankLine NOTIFY changed)
    // "↑4" or "↓4" since the last rank; empty for no move. Up reads in
    // teal, down in coral.
    Q_PROPERTY(QString rankMove READ rankMove NOTIFY changed)
    Q_PROPERTY(bool rankUp READ rankUp NOTIFY changed)
    // The next open drop ("" for none) and its button's label.
    Q_PROPERTY(QString nextDropId READ nextDropId NOTIFY changed)
    Q_PROPERTY(QString nextLabel READ nextLabel NOTIFY changed)

public:
    enum class Stage { Loading, Ready, Question, Reveal, Game, Sending, Done, Failed };
    Q_ENUM(Stage)
    enum class TileState { Idle, Picked, Right, Wrong, Dim };
    Q_ENUM(TileState)

    struct Dependencies
    {
        // The facade of the active sign-in at the moment of each call.
        std::function<std::shared_ptr<StudyApi>()> api;
        // The local clock and the timers.
        LiveTestClock *clock = nullptr;
        // Asked again when a play ends; may be null.
        DataProviders *data = nullptr;
        // May be null.
        AppLifecycle *lifecycle = nullptr;
        ScreenAwake *awake = nullptr;
        // Leaves the screen; may be null.
        Router *router = nullptr;
        // A path of the backend's as a full address.
        std::function<QUrl(const QString &)> resolve;
    };

    explicit ChallengePlayController(QObject *parent = nullptr);
    // A play still running is ended on the server, without waiting.
    ~ChallengePlayController() override;

    // Starts the play of `dropId` (set before, or by QML). Everything must
    // outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    const QString &dropId() const { return m_dropId; }
    void setDropId(const QString &dropId);
    Stage stage() const { return m_stage; }
    bool playing() const;
    bool hasLeft() const { return m_hasLeft; }
    ErrorInfo error() const { return ErrorInfo::from(m_error); }
    // The last play the server returned (or the one ended here).
    const std::optional<ChallengePlay> &play() const { return m_play; }
    // The seconds left of the open question (negative once past).
    double secondsLeft() const;

    QString readySubtitle() const;
    GameRoundItem round() const;
    QString gameTitle() const;
    QString questionLabel() const;
    int score() const;
    double progress() const;
    QString questionId() const;
    QString questionText() const;
    QList<ChallengeOptionEntry> options() const;
    QUrl mediaUrl() const;
    bool hasMedia() const { return !mediaUrl().isEmpty(); }
    bool mediaIsVideo() const;
    bool locked() const;
    bool answered() const { return m_lastAnswer.has_value(); }
    double ringShare() const;
    bool ringWarns() const;
    QString ringText() const;
    int streak() const;
    QString streakText() const;
    QString verdictKey() const;
    bool verdictCorrect() const;
    QString verdictHeadline() const;
    int verdictPoints() const;
    QString verdictDetail() const;
    bool ended() const;
    int finalScore() const;
    QString endedNote() const;
    QString resultLine() const;
    bool resultIsGame() const;
    QString bestStreakLine() const;
    QString rankLine() const;
    QString rankMove() const;
    bool rankUp() const;
    QString nextDropId() const;
    QString nextLabel() const;

    // Sends the answer `optionId`; only one is ever on its way.
    Q_INVOKABLE void answer(const QString &optionId);
    // Ends the play because the student left (after confirming); the result
    // view then shows the ended form. Does nothing when not playing.
    Q_INVOKABLE void leave();
    // The failed view's "Try again": the same game events again when a check
    // failed, else the start.
    Q_INVOKABLE void retry();
    // The game player ended its round with `events`.
    void sendGame(QList<GameEvent> events);
    Q_INVOKABLE void finishGame(const qv::GameEventList &events) { sendGame(events.events()); }

    // The result view's ways out: the next drop, the challenge's leaderboard,
    // and back.
    Q_INVOKABLE void openNext();
    Q_INVOKABLE void openLeaderboard();
    Q_INVOKABLE void close();

    // Without an app (a gallery) the screen stays inert.
    void componentComplete() override;

Q_SIGNALS:
    void dropIdChanged();
    void changed();
    void clockChanged();

private:
    void begin();
    QCoro::Task<> start();
    void ask();
    QCoro::Task<> send(std::optional<QString> optionId);
    QCoro::Task<> sendGameNow(QList<GameEvent> events);
    void finish();
    QCoro::Task<> leaveNow();
    void tick();
    void lifecycleChanged();
    void setStage(Stage stage);
    // Replaces the current page with `location`.
    void replaceWith(const QString &location);
    std::optional<challengePlay::Outcome> outcome() const;
    std::optional<ChallengeDrop> nextDrop() const;

    Dependencies m_deps;
    QString m_dropId;
    bool m_begun = false;

    Stage m_stage = Stage::Loading;
    std::optional<ChallengePlay> m_play;
    std::optional<ChallengeQuestion> m_question;
    qint64 m_index = 0;
    std::optional<ChallengeAnswer> m_lastAnswer;
    std::optional<QString> m_picked;
    std::exception_ptr m_error;
    bool m_sending = false;
    // Milliseconds of the local clock.
    std::optional<qint64> m_deadline;
    std::unique_ptr<LiveTestTimer> m_tick;
    std::unique_ptr<LiveTestTimer> m_step;
    std::unique_ptr<LiveTestTimer> m_grace;
    // What `m_step` does when it fires.
    std::function<void()> m_stepAction;
    bool m_hasLeft = false;
    std::optional<QList<GameEvent>> m_events;
};

} // namespace qv
