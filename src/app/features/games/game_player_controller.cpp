/*
 * Plays one round once two things are there, in either order: the dependencies from use and the
 * round from setRound. Both call startWhenReady, which reads the layout, builds the engine and
 * starts the frame clock. Each frame stores its time in m_elapsed, and the count-in, round time,
 * time left and stage are worked out from that value. Boards act on the engine and then call
 * boardChanged, which refreshes the score and sets the end timer on completion. end stops the
 * clock, and hand gives out the events and score.
 */
#include "features/games/game_player_controller.h"

#include "app.h"
#include "features/games/game_feedback.h"
#include "features/games/game_frame_clock.h"
#include "live_test/live_test_clock.h"
#include "providers.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcGamePlayer, "qv.games.player", QtInfoMsg)

namespace qv {

namespace {

// Each engine is built from the layout record of its kind, so the layout must come from this same
// round and be playable. Breathing and bubble pop get no engine: they score 0, are never complete
// and end by time alone.
GamePlayerController::Engine playerEngineFor(const GameRound &round, const GameLayout &layout)
{
    switch (round.game) {
    case GameKind::MemoryMatch:
        return MemoryGame(*layout.memory(), round.seconds);
    case GameKind::Schulte:
        return SchulteGame(*layout.schulte(), round.level);
    case GameKind::QuickMath:
        return QuickMathGame(*layout.math());
    case GameKind::PatternLogic:
        return ChoiceGame::pattern(*layout.pattern());
    case GameKind::OddOneOut:
        return ChoiceGame::odd(*layout.odd());
    case GameKind::Breathing:
    case GameKind::BubblePop:
        break;
    }
    return std::monostate{};
}

} // namespace

GamePlayerController::GamePlayerController(QObject *parent) : QObject(parent) { }

GamePlayerController::~GamePlayerController() = default;

void GamePlayerController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    m_frame = std::make_unique<GameFrameClock>(*m_deps.clock);
    connect(m_frame.get(), &GameFrameClock::frame, this, &GamePlayerController::onFrame);
    // The end timer runs on the round's own clock, so holding or stepping that clock holds or
    // steps the end too.
    m_endTimer = m_frame->makeTimer([this] { end(); });
    Q_EMIT usedChanged();
    startWhenReady();
}

GamePlayerController::Dependencies GamePlayerController::dependenciesFrom(StudentApp &app)
{
    Dependencies deps;
    deps.clock = &app.scope().liveTestClock();
    deps.feedback = &GameFeedback::of(app);
    deps.resolveImage = [config = app.scope().config()](const QString &path) { return config.resolve(path); };
    return deps;
}

void GamePlayerController::setRound(const GameRoundItem &round)
{
    if (m_round.present() || !round.present())
        return;
    m_round = round;
    Q_EMIT roundChanged();
    startWhenReady();
}

void GamePlayerController::startWhenReady()
{
    if (m_started || !m_frame || !m_round.present())
        return;
    // Stays set for an unplayable round too: stage and leave tell it from a waiting one by this
    // flag.
    m_started = true;
    const GameRound &round = *m_round.round();
    m_layout = readGameLayout(round);
    if (!m_layout.playable()) {
        qCWarning(lcGamePlayer) << "A round that cannot be played:" << *m_layout.fault;
        Q_EMIT roundChanged();
        Q_EMIT stageChanged();
        return;
    }
    m_engine = playerEngineFor(round, m_layout);
    if (m_deps.feedback)
        auto loading = m_deps.feedback->load();
    m_frame->start();
    Q_EMIT roundChanged();
    Q_EMIT stageChanged();
    Q_EMIT frameChanged();
}

bool GamePlayerController::scored() const
{
    return m_round.present() && m_round.round()->scored;
}

QString GamePlayerController::stage() const
{
    if (!m_started)
        return u"waiting"_s;
    if (!m_layout.playable())
        return u"unusable"_s;
    if (m_ended)
        return u"ended"_s;
    return counting() ? u"counting"_s : u"playing"_s;
}

QString GamePlayerController::board() const
{
    if (!m_started || !m_layout.playable())
        return {};
    switch (m_round.round()->game) {
    case GameKind::MemoryMatch:
        return u"memory"_s;
    case GameKind::Schulte:
        return u"schulte"_s;
    case GameKind::QuickMath:
        return u"quickMath"_s;
    case GameKind::PatternLogic:
        return u"pattern"_s;
    case GameKind::OddOneOut:
        return u"odd"_s;
    case GameKind::Breathing:
        return u"breathing"_s;
    case GameKind::BubblePop:
        break;
    }
    return u"bubbles"_s;
}

qint64 GamePlayerController::leadMs() const
{
    return scored() ? countInMs : 0;
}

bool GamePlayerController::counting() const
{
    return m_elapsed < leadMs();
}

int GamePlayerController::count() const
{
    // 0 to 799 ms gives 3, 800 to 1599 gives 2 and 1600 to 2399 gives 1; the value only has
    // meaning during the count-in.
    return int(3 - m_elapsed / countStepMs);
}

qint64 GamePlayerController::nowMs() const
{
    return std::max<qint64>(0, m_elapsed - leadMs());
}

double GamePlayerController::timeLeft() const
{
    if (counting())
        return 1;
    const qint64 seconds = m_round.present() ? m_round.round()->seconds : 0;
    // A round without a length has no time left, so it ends on the first frame after the count-in.
    if (seconds <= 0)
        return 0;
    // A 60 s round that is 15000 ms in gives (60 - 15) / 60 = 0.75.
    return std::max(0.0, double(seconds) - double(nowMs()) / 1000) / double(seconds);
}

std::unique_ptr<LiveTestTimer> GamePlayerController::makeTimer(std::function<void()> fire)
{
    return m_frame->makeTimer(std::move(fire));
}

void GamePlayerController::onFrame(qint64 elapsed)
{
    if (m_ended)
        return;
    // These three are taken before m_elapsed changes, since they are worked out from it.
    const bool wasCounting = counting();
    const int shown = count();
    const QString before = stage();
    m_elapsed = elapsed;
    // The count-in ticks at each new number and at the start.
    if (wasCounting && (!counting() || count() != shown) && m_deps.feedback)
        m_deps.feedback->haptic(Haptic::Light);
    if (!counting() && timeLeft() <= 0) {
        end();
        return;
    }
    if (stage() != before)
        Q_EMIT stageChanged();
    Q_EMIT frameChanged();
}

qint64 GamePlayerController::engineScore() const
{
    return std::visit(
        [](const auto &engine) -> qint64 {
            using Kind = std::decay_t<decltype(engine)>;
            // The branches must be if constexpr: monostate has no score to call, and the unused
            // branch is then not instantiated.
            if constexpr (std::is_same_v<Kind, std::monostate>)
                return 0;
            else if constexpr (std::is_same_v<Kind, ChoiceGame>)
                return engine.shownScore();
            else
                return engine.score();
        },
        m_engine);
}

bool GamePlayerController::engineComplete() const
{
    return std::visit(
        [](const auto &engine) {
            if constexpr (std::is_same_v<std::decay_t<decltype(engine)>, std::monostate>)
                return false;
            else
                return engine.complete();
        },
        m_engine);
}

void GamePlayerController::boardChanged()
{
    if (m_ended || !m_started)
        return;
    const qint64 score = engineScore();
    if (score != m_shownScore) {
        m_shownScore = score;
        Q_EMIT scoreChanged();
    }
    // The first end that is set counts; a later call does not put it off.
    if (engineComplete() && !m_endTimer->active())
        m_endTimer->start(std::chrono::milliseconds(endDelayMs));
}

void GamePlayerController::end()
{
    // Both the end timer and the last frame lead here. Stopping the clock leaves its timers
    // running, so a pending end timer can still fire and must find the round over.
    if (m_ended)
        return;
    // Set before any signal goes out, so a handler that calls boardChanged changes nothing and the
    // score handed over stays as it is.
    m_ended = true;
    m_frame->stop();
    QList<GameEvent> events = std::visit(
        [](const auto &engine) {
            if constexpr (std::is_same_v<std::decay_t<decltype(engine)>, std::monostate>)
                return QList<GameEvent>();
            else
                return engine.events();
        },
        m_engine);
    Q_EMIT stageChanged();
    Q_EMIT frameChanged();
    hand(std::move(events));
}

void GamePlayerController::leave()
{
    // A playable round is not handed over here; an unplayable one gives an empty list and a score
    // of 0.
    if (m_started && !m_layout.playable())
        hand({});
}

void GamePlayerController::hand(QList<GameEvent> events)
{
    if (m_handed)
        return;
    // Set before the signal, so that a leave called from a done handler does not hand over twice.
    m_handed = true;
    Q_EMIT done(GameEventList(std::move(events)), int(m_shownScore));
}

} // namespace qv
