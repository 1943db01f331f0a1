/*
 * Carries one brain-break round from its start to the server's verdict. `use` begins it,
 * `runStart` asks the backend, and `fetchPictures` and `fetchNext` hold the round back in
 * `m_fetching` until its pictures have settled or timed out; moving it to `m_round` then turns
 * `view` to the player. `finish` keeps the events and score and sends them, and the verdict lands
 * in `m_result`, which `score` prefers to the player's own. A failed start goes to `startFailed`,
 * which picks a round made on the device or the error view.
 */
#include "features/games/brain_break_play_controller.h"

#include "api/model_reading.h"
#include "app.h"
#include "app_services.h"
#include "config.h"
#include "data/data_providers.h"
#include "features/games/brain_break_play_rules.h"
#include "features/games/brain_break_rules.h"
#include "features/games/game_texts.h"
#include "l10n/language_notifier.h"
#include "live_test/live_test_clock.h"
#include "player/screen_awake.h"
#include "providers.h"
#include "router.h"
#include "ui/guarded_run.h"

#include <QRandomGenerator>
#include <QTimeZone>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace qv {

BrainBreakPlayController::BrainBreakPlayController(QObject *parent) : QObject(parent)
{
    followLanguage(this, [this] { Q_EMIT changed(); });
}

BrainBreakPlayController::~BrainBreakPlayController()
{
    if (m_deps.awake)
        m_deps.awake->hold(this, false);
}

void BrainBreakPlayController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    if (m_deps.clock)
        m_pictureTimer = m_deps.clock->makeTimer([this] { fetchNext(); });
    if (m_deps.awake)
        m_deps.awake->hold(this, true);
    // `start` returns at once until this is set, so a call from QML before the dependencies are in
    // place does nothing. The timer is made earlier because the first picture already needs it.
    m_started = true;
    start();
}

BrainBreakPlayController::Dependencies BrainBreakPlayController::dependenciesFrom(StudentApp &app)
{
    AppScope *scope = &app.scope();
    return {.api = [scope] { return scope->studyApi(); },
        .data = &app.services().data(),
        .config = &scope->config(),
        .router = app.router(),
        .awake = &app.services().screenAwake(),
        .clock = &scope->liveTestClock(),
        // A fresh, unseeded generator: bubbles differ from round to round.
        .seed = [] { return qint64(QRandomGenerator::securelySeeded().bounded(1 << 30)); }};
}

QString BrainBreakPlayController::game() const
{
    return GameKindApi::api(m_game);
}

void BrainBreakPlayController::setGame(const QString &game)
{
    // An unknown name falls back to breathing. `title` and `calm` follow the new value at once,
    // while the request for a round reads it at the next start.
    m_game = GameKindApi::parse(game).value_or(GameKind::Breathing);
    Q_EMIT changed();
}

QString BrainBreakPlayController::level() const
{
    return GameLevelApi::api(m_level);
}

void BrainBreakPlayController::setLevel(const QString &level)
{
    m_level = GameLevelApi::parse(level);
    Q_EMIT changed();
}

void BrainBreakPlayController::setSet(const QString &set)
{
    m_set = set;
    Q_EMIT changed();
}

QString BrainBreakPlayController::view() const
{
    // The error is asked first because a failed start leaves `m_round` empty too, which would read
    // as loading. A round still waiting in `m_fetching` counts as loading.
    if (m_startError)
        return u"error"_s;
    if (!m_round)
        return u"loading"_s;
    return m_finished ? u"end"_s : u"player"_s;
}

QString BrainBreakPlayController::title() const
{
    return GameTexts::title(m_game, currentLanguage());
}

ErrorInfo BrainBreakPlayController::startError() const
{
    return m_startError ? ErrorInfo::from(m_startError) : ErrorInfo();
}

QUrl BrainBreakPlayController::picture() const
{
    // `fetchNext` appends an address when its wait begins, so the last entry is the picture under
    // way, not one already finished.
    return m_fetching && !m_fetched.isEmpty() ? m_fetched.last() : QUrl();
}

bool BrainBreakPlayController::calm() const
{
    return brainbreak::isRelax(m_game);
}

bool BrainBreakPlayController::newBest() const
{
    return m_result && m_result->newBest;
}

qint64 BrainBreakPlayController::score() const
{
    return m_result ? m_result->score : m_score;
}

bool BrainBreakPlayController::hasBest() const
{
    return m_result && m_result->best;
}

qint64 BrainBreakPlayController::best() const
{
    return hasBest() ? *m_result->best : 0;
}

QString BrainBreakPlayController::notCountedReason() const
{
    if (!m_result || m_result->valid)
        return QString();
    return m_result->reason.value_or(QString());
}

GameRoundItem BrainBreakPlayController::roundItem() const
{
    return m_round ? GameRoundItem(*m_round) : GameRoundItem();
}

void BrainBreakPlayController::start()
{
    if (!m_started)
        return;
    // A new start drops whatever an earlier one is still waiting for.
    ++m_generation;
    m_startError = nullptr;
    m_round.reset();
    m_result.reset();
    m_finished = false;
    m_fetching.reset();
    m_toFetch.clear();
    m_fetched.clear();
    if (m_pictureTimer)
        m_pictureTimer->stop();
    Q_EMIT changed();
    runStart(m_generation);
}

QCoro::Task<> BrainBreakPlayController::runStart(quint64 generation)
{
    GuardedRun run(this);
    std::optional<GameRound> round;
    const std::shared_ptr<StudyApi> api = m_deps.api ? m_deps.api() : nullptr;
    const GameKind game = m_game;
    const GameLevel level = m_level;
    const std::optional<QString> setId = m_set.isEmpty() ? std::nullopt : std::optional(m_set);
    const Attempted attempted = co_await run.attempt([&]() -> QCoro::Task<> {
        if (!api)
            throw std::runtime_error("no one is signed in");
        QCoro::Task<GameRound> starting = api->startBrainBreak(game, level, setId);
        round = co_await std::move(starting);
    });
    // While the call was out the page may have closed or `start` may have run again. If generation
    // 1 is waiting and a retry makes it 2, the answer to 1 is dropped here and cannot overwrite
    // the newer round. `alive` comes first because `m_generation` belongs to this object.
    if (!run.alive() || generation != m_generation)
        co_return;
    // Without a failure `round` is filled, as that is the attempt's last step; the test below
    // therefore reads it only after checking `failure`.
    std::exception_ptr failure = attempted.failure;
    // A round that would count but names no play could never be sent: it
    // is no start at all, rather than a game whose score silently vanishes.
    if (!failure && round->playId.isEmpty() && (round->scored || !brainbreak::isRelax(round->game))) {
        failure = std::make_exception_ptr(ModelReadException(u"a scored round without a play id"_s));
    }
    if (failure) {
        startFailed(failure);
        co_return;
    }
    fetchPictures(*round);
}

void BrainBreakPlayController::startFailed(const std::exception_ptr &failure)
{
    std::optional<BrainBreak> known;
    if (m_deps.data && m_deps.data->brainBreak().hasValue())
        known = *m_deps.data->brainBreak().value();
    const QDateTime now = m_deps.clock
        ? QDateTime::fromMSecsSinceEpoch(m_deps.clock->nowMs(), QTimeZone::utc())
        : QDateTime::currentDateTimeUtc();
    if (brainbreak::playsLocalRound(m_game, known, failure, now)) {
        m_round = brainbreak::localRound(m_game, m_level, m_deps.seed ? m_deps.seed() : 0);
    } else {
        m_startError = failure;
    }
    Q_EMIT changed();
}

void BrainBreakPlayController::fetchPictures(const GameRound &round)
{
    m_fetching = round;
    m_toFetch = m_deps.config ? brainbreak::pictureAddresses(*m_deps.config, round.round) : QList<QUrl>();
    fetchNext();
}

// Steps to the next picture, both when one settles and when its wait runs out. With pictures A and
// B, A starts a 4000 ms wait, its end starts B with a fresh 4000 ms, and the call after B finds
// nothing left and publishes the round. Two pictures thus hold it back for about 8 s at worst.
void BrainBreakPlayController::fetchNext()
{
    if (!m_fetching)
        return;
    if (m_pictureTimer)
        m_pictureTimer->stop();
    if (m_toFetch.isEmpty()) {
        m_round = std::move(m_fetching);
        // A moved-from optional still counts as holding a value, so without the reset `picture`
        // and a late `pictureSettled` would act as if fetching went on.
        m_fetching.reset();
        Q_EMIT changed();
        return;
    }
    m_fetched.append(m_toFetch.takeFirst());
    if (m_pictureTimer)
        m_pictureTimer->start(pictureWait);
    Q_EMIT changed();
}

void BrainBreakPlayController::pictureSettled(const QUrl &address)
{
    // Late word about an earlier picture, such as A after its wait ran out and B began, does not
    // match the last address and is ignored; otherwise it would cut B short.
    if (m_fetching && !m_fetched.isEmpty() && address == m_fetched.last())
        fetchNext();
}

void BrainBreakPlayController::finish(QList<GameEvent> events, qint64 score)
{
    if (!m_round || m_finished)
        return;
    m_finished = true;
    m_events = std::move(events);
    m_score = score;
    Q_EMIT changed();
    send();
}

void BrainBreakPlayController::finishWith(const GameEventList &events, int score)
{
    finish(events.events(), score);
}

void BrainBreakPlayController::send()
{
    // A round without a play id, such as one made on the device, stops here. The stored events
    // outlast a failed send, so a repeat sends the same ones.
    if (m_round && m_finished && !m_round->playId.isEmpty())
        runSend();
}

QCoro::Task<> BrainBreakPlayController::runSend()
{
    // Taken as locals because the page may be gone when the answer comes, and `data` is used below
    // before `alive` is asked.
    const QString playId = m_round->playId;
    const QList<GameEvent> events = m_events;
    DataProviders *data = m_deps.data;
    const std::shared_ptr<StudyApi> api = m_deps.api ? m_deps.api() : nullptr;
    m_sendError = nullptr;
    GuardedRun run(this, &BrainBreakPlayController::m_sending, &BrainBreakPlayController::changed);
    std::optional<GameResult> result;
    const Attempted attempted = co_await run.attempt([&]() -> QCoro::Task<> {
        if (!api)
            throw std::runtime_error("no one is signed in");
        QCoro::Task<GameResult> finishing = api->finishBrainBreak(playId, events);
        result = co_await std::move(finishing);
    });
    // Plays left and best scores follow the verdict, whether or not the page
    // is still there to show it.
    if (!attempted.failure && data)
        data->brainBreak().refresh();
    if (!run.alive())
        co_return;
    if (attempted.failure)
        m_sendError = attempted.failure;
    else
        m_result = result;
    run.end();
}

void BrainBreakPlayController::playAgain()
{
    if (m_deps.router) {
        m_deps.router->replace(
            brainbreak::playRoute(m_game, m_level, m_set.isEmpty() ? std::nullopt : std::optional(m_set)));
    }
}

void BrainBreakPlayController::leave()
{
    if (m_deps.router)
        m_deps.router->back(u"/brain-break"_s);
}

} // namespace qv
