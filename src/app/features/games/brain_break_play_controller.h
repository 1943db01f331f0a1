#pragma once

#include "api/study_api.h"
#include "features/games/game_player_items.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

#include <QCoroTask>

#include <memory>
#include <optional>

namespace qv {

class AppConfig;
class DataProviders;
class LiveTestClock;
class LiveTestTimer;
class Router;
class ScreenAwake;
class StudentApp;

// One brain-break round: it asks the backend for the round, fetches the
// round's pictures first, lets the game player play it, sends the player's
// events and shows the server's verdict. A relax game that cannot reach the
// backend plays an unscored round of its own, which is never sent. The
// display stays awake while it lives.
//
// `view` is one of "loading", "error", "player" or "end". Made by
// BrainBreakPlayScreen.qml with the route's game, level and set, it starts
// once it has its dependencies; tests call `use`.
class BrainBreakPlayController : public QObject, public UsesApp<BrainBreakPlayController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // The route's values: API names of the game and the level, and the card
    // set's id ("" for none). Read when the controller starts.
    Q_PROPERTY(QString game READ game WRITE setGame NOTIFY changed)
    Q_PROPERTY(QString level READ level WRITE setLevel NOTIFY changed)
    Q_PROPERTY(QString set READ set WRITE setSet NOTIFY changed)
    Q_PROPERTY(QString view READ view NOTIFY changed)
    // The game's name in the language of the moment.
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo startError READ startError NOTIFY changed)
    // The round for the game player; empty until the round is ready.
    Q_PROPERTY(qv::GameRoundItem roundItem READ roundItem NOTIFY changed)
    // The picture being fetched before the round shows (empty when none),
    // and the pictures fetched so far, which the page keeps in its cache.
    Q_PROPERTY(QUrl picture READ picture NOTIFY changed)
    Q_PROPERTY(QList<QUrl> pictures READ pictures NOTIFY changed)

    // The end view. `calm` for the relax games, which show no score.
    Q_PROPERTY(bool calm READ calm NOTIFY changed)
    // The server's verdict has come.
    Q_PROPERTY(bool judged READ judged NOTIFY changed)
    Q_PROPERTY(bool newBest READ newBest NOTIFY changed)
    // The server's score once judged, the player's own until then.
    Q_PROPERTY(int score READ shownScore NOTIFY changed)
    Q_PROPERTY(bool hasBest READ hasBest NOTIFY changed)
    Q_PROPERTY(int best READ shownBest NOTIFY changed)
    // Why the server did not count the round; "" when it did or gave none.
    Q_PROPERTY(QString notCountedReason READ notCountedReason NOTIFY changed)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)
    Q_PROPERTY(bool sendFailed READ sendFailed NOTIFY changed)

public:
    struct Dependencies
    {
        StudyApiSource api;
        // The brain-break state: read when a start fails, asked again after
        // a round was judged.
        DataProviders *data = nullptr;
        const AppConfig *config = nullptr;
        Router *router = nullptr;
        ScreenAwake *awake = nullptr;
        // The time of day, and the timers that bound each picture's wait.
        LiveTestClock *clock = nullptr;
        // A seed for the bubbles of a round played on the device.
        std::function<qint64()> seed;
    };

    // How long the round waits for one picture before it goes on without.
    static constexpr std::chrono::milliseconds pictureWait{4000};

    explicit BrainBreakPlayController(QObject *parent = nullptr);
    ~BrainBreakPlayController() override;

    // All but `api` and `seed` must outlive this object. Holds the display
    // awake and starts the round.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString game() const;
    void setGame(const QString &game);
    QString level() const;
    void setLevel(const QString &level);
    QString set() const { return m_set; }
    void setSet(const QString &set);
    QString view() const;
    QString title() const;
    ErrorInfo startError() const;
    QUrl picture() const;
    QList<QUrl> pictures() const { return m_fetched; }
    bool calm() const;
    bool judged() const { return m_result.has_value(); }
    bool newBest() const;
    qint64 score() const;
    int shownScore() const { return int(score()); }
    bool hasBest() const;
    qint64 best() const;
    int shownBest() const { return int(best()); }
    QString notCountedReason() const;
    bool sending() const { return m_sending; }
    bool sendFailed() const { return static_cast<bool>(m_sendError); }

    // The round being played; none while it loads or after a failed start.
    const std::optional<GameRound> &round() const { return m_round; }
    // The events the player reported at the end.
    const QList<GameEvent> &events() const { return m_events; }

    GameRoundItem roundItem() const;
    // The page's image cache has loaded `address` or given up on it.
    Q_INVOKABLE void pictureSettled(const QUrl &address);
    // The error view's retry: a new start.
    Q_INVOKABLE void start();
    // The player's end: its events and its own score. The end view shows at
    // once and the events are sent.
    void finish(QList<GameEvent> events, qint64 score);
    // The same, as the game player's `done` hands them over.
    Q_INVOKABLE void finishWith(const qv::GameEventList &events, int score);
    // The end view's "Send again".
    Q_INVOKABLE void send();
    // "Play again": this page gives way to a fresh one of the same game,
    // level and set.
    Q_INVOKABLE void playAgain();
    // "Done" and the player's close button: back where the page came from.
    Q_INVOKABLE void leave();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> runStart(quint64 generation);
    QCoro::Task<> runSend();
    void startFailed(const std::exception_ptr &failure);
    void fetchPictures(const GameRound &round);
    void fetchNext();

    Dependencies m_deps;
    GameKind m_game = GameKind::Breathing;
    GameLevel m_level = GameLevel::Easy;
    QString m_set;
    bool m_started = false;
    quint64 m_generation = 0;

    std::optional<GameRound> m_round;
    std::exception_ptr m_startError;
    bool m_finished = false;
    bool m_sending = false;
    qint64 m_score = 0;
    QList<GameEvent> m_events;
    std::optional<GameResult> m_result;
    std::exception_ptr m_sendError;

    // The round waiting for its pictures, those still to fetch and those
    // fetched.
    std::optional<GameRound> m_fetching;
    QList<QUrl> m_toFetch;
    QList<QUrl> m_fetched;
    std::unique_ptr<LiveTestTimer> m_pictureTimer;
};

} // namespace qv
