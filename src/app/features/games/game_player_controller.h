#pragma once

#include "features/games/choice_game.h"
#include "features/games/game_faces.h"
#include "features/games/game_player_items.h"
#include "features/games/game_round_layouts.h"
#include "features/games/memory_game.h"
#include "features/games/quick_math_game.h"
#include "features/games/schulte_game.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

#include <functional>
#include <memory>
#include <variant>

namespace qv {

class GameFeedback;
class GameFrameClock;
class LiveTestClock;
class LiveTestTimer;
class StudentApp;

// Plays one round from start to end: the count-in of a scored round (3, 2
// and 1 for 800 ms each), the round's clock, the engine of its kind, the
// live score and the time left; the round ends when its time runs out, or
// 450 ms after the engine is complete, and then `done` hands over the
// events and the score, once. It sends nothing itself: the host does.
//
// A round whose layout cannot be played (an unreadable or inconsistent
// layout) shows as unusable: nothing plays, and leaving hands over no
// events, once.
class GamePlayerController : public QObject, public UsesApp<GamePlayerController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/games/game_feedback.h")
    // The round; the first present one is played, later ones are ignored.
    Q_PROPERTY(qv::GameRoundItem round READ round WRITE setRound NOTIFY roundChanged)
    Q_PROPERTY(bool scored READ scored NOTIFY roundChanged)
    // "waiting" (no round yet), "unusable", "counting", "playing" or
    // "ended".
    Q_PROPERTY(QString stage READ stage NOTIFY stageChanged)
    // The board for the round: "memory", "schulte", "quickMath", "pattern",
    // "odd", "breathing" or "bubbles"; "" while there is none to show.
    Q_PROPERTY(QString board READ board NOTIFY roundChanged)
    // The count-in's number: 3, 2 or 1.
    Q_PROPERTY(int count READ count NOTIFY frameChanged)
    Q_PROPERTY(int shownScore READ shownScore NOTIFY scoreChanged)
    // The share of the round's time left, 0 to 1; full while counting in.
    Q_PROPERTY(double timeLeft READ timeLeft NOTIFY frameChanged)
    // Less than a fifth of the time is left.
    Q_PROPERTY(bool timeLow READ timeLow NOTIFY frameChanged)
    // The round clock in milliseconds: 0 until the count-in is over.
    Q_PROPERTY(double now READ nowValue NOTIFY frameChanged)
    Q_PROPERTY(qv::GameFeedback *feedback READ feedback NOTIFY usedChanged)

public:
    struct Dependencies
    {
        // Time and timers; must outlive the player.
        LiveTestClock *clock = nullptr;
        // Sounds and touch feedback; must outlive the player.
        GameFeedback *feedback = nullptr;
        // A face picture's path beginning with "/" as an address.
        GameImageResolver resolveImage;
    };

    using Engine = std::variant<std::monostate, ChoiceGame, SchulteGame, MemoryGame, QuickMathGame>;

    static constexpr qint64 countInMs = 2400;
    static constexpr qint64 countStepMs = 800;
    static constexpr qint64 endDelayMs = 450;

    explicit GamePlayerController(QObject *parent = nullptr);
    ~GamePlayerController() override;

    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    GameRoundItem round() const { return m_round; }
    void setRound(const GameRoundItem &round);
    bool scored() const;
    QString stage() const;
    QString board() const;
    int count() const;
    int shownScore() const { return int(m_shownScore); }
    double timeLeft() const;
    bool timeLow() const { return timeLeft() < 0.2; }
    double nowValue() const { return double(nowMs()); }
    GameFeedback *feedback() const { return m_deps.feedback; }
    bool ended() const { return m_ended; }

    // The round clock the boards and engines use: milliseconds since the
    // count-in ended, as of the latest frame.
    qint64 nowMs() const;
    // The round's clock; null before the player has its dependencies. A
    // host that pictures a round holds it and steps it.
    GameFrameClock *frameClock() const { return m_frame.get(); }
    // The layout the boards draw; its fault is set for an unusable round.
    const GameLayout &layout() const { return m_layout; }
    const GameImageResolver &resolveImage() const { return m_deps.resolveImage; }
    // The engine of the round's kind; none for breathing and bubble pop.
    Engine &engine() { return m_engine; }
    // A stopped one-shot timer on the round's clock, for a board.
    std::unique_ptr<LiveTestTimer> makeTimer(std::function<void()> fire);

    // A board took an action that may have changed the score or completed
    // the round.
    void boardChanged();
    // Leaves a round that cannot be played: hands over no events, once.
    Q_INVOKABLE void leave();

Q_SIGNALS:
    void roundChanged();
    void stageChanged();
    void frameChanged();
    void scoreChanged();
    void usedChanged();
    // The round is over: its events and the score shown. Once per round.
    void done(qv::GameEventList events, int score);

private:
    void startWhenReady();
    void onFrame(qint64 elapsed);
    void end();
    void hand(QList<GameEvent> events);
    bool counting() const;
    qint64 leadMs() const;
    qint64 engineScore() const;
    bool engineComplete() const;

    Dependencies m_deps;
    GameRoundItem m_round;
    GameLayout m_layout;
    Engine m_engine;
    std::unique_ptr<GameFrameClock> m_frame;
    std::unique_ptr<LiveTestTimer> m_endTimer;
    bool m_started = false;
    bool m_ended = false;
    bool m_handed = false;
    qint64 m_elapsed = 0;
    qint64 m_shownScore = 0;
};

} // namespace qv
