/*
 * Runs one challenge play as a sequence of stages driven by the server's replies. Once `begin` has
 * both the services and a drop, `start` fetches the play; `ask` and `send` then alternate question
 * and verdict until the play is finished or brings no question, while a game drop goes through
 * Ready, Game and `sendGame`. `m_play` holds the latest reply, and the getters at the end derive
 * what the views show from it on each read. The member coroutines hold a QPointer to the
 * controller and check it after waiting, because the screen can be removed meanwhile. `m_hasLeft`
 * makes replies that arrive after leaving count for nothing.
 */
#include "features/challenge/challenge_play_controller.h"

#include "api/study_api.h"
#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/challenge/challenge_card_rules.h"
#include "features/challenge/challenge_play_texts.h"
#include "features/challenge/challenges_rules.h"
#include "features/games/game_texts.h"
#include "l10n/language_notifier.h"
#include "live_test/live_test_clock.h"
#include "player/screen_awake.h"
#include "providers.h"
#include "router.h"
#include "session/app_lifecycle.h"

#include <QLoggingCategory>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

Q_LOGGING_CATEGORY(lcChallengePlay, "qv.challenge.play")

// Ends a play the screen no longer shows; nobody waits, and a failure
// changes nothing.
QCoro::Task<> challengePlayAbandonQuietly(std::shared_ptr<StudyApi> api, QString playId)
{
    // Both parameters are taken by value, so the coroutine's frame keeps the facade and the id
    // alive after the controller that started it is gone.
    try {
        QCoro::Task<ChallengePlay> abandoning = api->abandonChallenge(playId);
        co_await std::move(abandoning);
    } catch (...) {
        qCDebug(lcChallengePlay) << "A play left behind could not be ended";
    }
}

} // namespace

ChallengePlayController::ChallengePlayController(QObject *parent) : QObject(parent)
{
    followLanguage(this, [this] { Q_EMIT changed(); });
}

ChallengePlayController::~ChallengePlayController()
{
    // Gives back the hold that `use` took in this object's name.
    if (m_deps.awake)
        m_deps.awake->hold(this, false);
    // Removed while playing, without the student's yes (a jump elsewhere).
    if (playing() && m_deps.api) {
        // `playing` has already made sure that `m_play` is set. The returned task is dropped on
        // purpose: a QCoro coroutine runs on without it.
        if (std::shared_ptr<StudyApi> api = m_deps.api())
            challengePlayAbandonQuietly(std::move(api), m_play->playId);
    }
}

ChallengePlayController::Dependencies ChallengePlayController::dependenciesFrom(StudentApp &app)
{
    AppScope &scope = app.scope();
    AppServices &services = app.services();
    // The two lambdas look into the scope at each call instead of keeping a result, so the scope
    // must outlive the controller.
    return {
        .api = [&scope] { return scope.studyApi(); },
        .clock = &scope.liveTestClock(),
        .data = &services.data(),
        .lifecycle = &scope.lifecycle(),
        .awake = &services.screenAwake(),
        .router = app.router(),
        .resolve = [&scope](const QString &reference) { return scope.config().resolve(reference); },
    };
}

void ChallengePlayController::componentComplete()
{
    try {
        UsesApp::componentComplete();
    } catch (const std::logic_error &error) {
        // Without `use`, `m_deps.api` stays empty, so `begin` returns early and the stage remains
        // Loading.
        qCWarning(lcChallengePlay) << "The challenge screen has no app:" << error.what();
    }
}

void ChallengePlayController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    // The clock is needed here without a check, unlike the pointers tested below. The timers must
    // exist before `begin`, since `start` and `ask` use them.
    m_tick = m_deps.clock->makeTimer([this] { tick(); });
    // The action is moved out of the member before it runs, so it runs once, and it may set a
    // following action without destroying itself while running.
    m_step = m_deps.clock->makeTimer([this] {
        if (const std::function<void()> action = std::exchange(m_stepAction, {}))
            action();
    });
    m_grace = m_deps.clock->makeTimer([this] { leave(); });
    if (m_deps.lifecycle)
        connect(
            m_deps.lifecycle, &AppLifecycle::stateChanged, this, &ChallengePlayController::lifecycleChanged);
    if (m_deps.awake)
        m_deps.awake->hold(this, true);
    begin();
}

void ChallengePlayController::setDropId(const QString &dropId)
{
    // Once the play has begun, another id is ignored: one controller plays one drop.
    if (m_dropId == dropId || m_begun)
        return;
    m_dropId = dropId;
    Q_EMIT dropIdChanged();
    begin();
}

// Called from both `use` and `setDropId`, as either may come first; the call that completes the
// pair starts the play, and `m_begun` keeps it from starting twice.
void ChallengePlayController::begin()
{
    if (m_begun || !m_deps.api || m_dropId.isEmpty())
        return;
    m_begun = true;
    start();
}

bool ChallengePlayController::playing() const
{
    // `m_hasLeft` turns this false as soon as leaving begins, before the server has replied, so a
    // second `leave` returns early and the destructor sends no second request.
    return !m_hasLeft && m_play && !m_play->finished && m_stage != Stage::Done && m_stage != Stage::Failed
        && m_stage != Stage::Loading;
}

double ChallengePlayController::secondsLeft() const
{
    // Before `use` there is no clock, and the ring getters can still be read.
    return m_deps.clock ? challengePlay::secondsLeftUntil(m_deadline, m_deps.clock->nowMs()) : 0;
}

void ChallengePlayController::setStage(Stage stage)
{
    // The ring's properties notify through `clockChanged` alone but depend on the stage too, so a
    // change of stage sends both signals.
    m_stage = stage;
    Q_EMIT changed();
    Q_EMIT clockChanged();
}

QCoro::Task<> ChallengePlayController::start()
{
    // Reads null once the controller is deleted during the wait; from then on no member may be
    // touched, in the catch block either.
    const QPointer<ChallengePlayController> self = this;
    m_error = nullptr;
    setStage(Stage::Loading);
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        QCoro::Task<ChallengePlay> starting = api->startChallenge(m_dropId);
        ChallengePlay play = co_await std::move(starting);
        // Gone: nothing was played, so nothing is ended either.
        if (!self)
            co_return;
        m_play = std::move(play);
        // The server may hand back a play that is already over, which goes straight to the result
        // view.
        if (m_play->finished) {
            finish();
        } else if (m_play->game) {
            // Only a step of the timer separates the ready card from the game; `leaveNow` stops
            // that timer and clears the action, so the game cannot appear after leaving.
            m_stepAction = [this] { setStage(Stage::Game); };
            m_step->start(challengePlay::readyPause);
            setStage(Stage::Ready);
        } else if (m_play->index != 0 || m_play->score != 0) {
            // Under way already: no ready card again.
            ask();
        } else {
            m_stepAction = [this] { ask(); };
            m_step->start(challengePlay::readyPause);
            setStage(Stage::Ready);
        }
    } catch (...) {
        if (!self)
            co_return;
        m_error = std::current_exception();
        setStage(Stage::Failed);
    }
}

void ChallengePlayController::ask()
{
    if (!m_play)
        return;
    // A play without a next question is treated as over, even when it is not marked finished.
    if (m_play->finished || !m_play->question) {
        finish();
        return;
    }
    m_tick->stop();
    // The server's remaining time sets the deadline, not the question's own
    // length.
    m_deadline = challengePlay::deadlineOf(m_deps.clock->nowMs(), m_play->secondsLeft);
    // The old pick and verdict are cleared before the stage changes, because the getters read on
    // `changed` would otherwise apply them to the new question.
    m_picked.reset();
    m_lastAnswer.reset();
    m_question = m_play->question;
    m_index = m_play->index;
    setStage(Stage::Question);
    m_tick->start(challengePlay::tickStep);
}

// Each step starts the next one. When no time is left, the question is sent with no option, which
// is how a missed question reaches the server, and the steps rest until `ask` starts them again.
void ChallengePlayController::tick()
{
    if (secondsLeft() <= 0 && m_stage == Stage::Question && !m_sending) {
        send(std::nullopt);
        return;
    }
    m_tick->start(challengePlay::tickStep);
    Q_EMIT clockChanged();
}

void ChallengePlayController::answer(const QString &optionId)
{
    send(optionId);
}

QCoro::Task<> ChallengePlayController::send(std::optional<QString> optionId)
{
    // Whichever comes first, a tap or the end of the time, wins: `m_sending` blocks the other
    // during the wait, and the stage Reveal blocks it afterwards.
    if (!m_play || !m_question || m_sending || m_stage != Stage::Question)
        co_return;
    const QPointer<ChallengePlayController> self = this;
    m_sending = true;
    m_tick->stop();
    m_picked = optionId;
    Q_EMIT changed();
    Q_EMIT clockChanged();
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        QCoro::Task<ChallengeAnswer> answering
            = api->answerChallenge(m_play->playId, m_question->id, optionId);
        ChallengeAnswer reply = co_await std::move(answering);
        if (!self)
            co_return;
        m_sending = false;
        // Too late: the student left meanwhile, and the result view stays.
        if (m_hasLeft)
            co_return;
        // Read before `reply` is moved into `m_lastAnswer`, since the length of the pause below
        // still depends on it.
        const bool correct = reply.correct;
        // The play is now the one after the answer, while `m_question` and `m_index` keep the
        // answered question until `ask`. Reveal therefore shows the old question beside the new
        // score.
        m_play = reply.play;
        m_lastAnswer = std::move(reply);
        setStage(Stage::Reveal);
        m_stepAction = [this] { ask(); };
        m_step->start(challengePlay::revealPause(correct));
    } catch (...) {
        if (!self)
            co_return;
        m_sending = false;
        // A failure that arrives after leaving must not replace the result view with the failed
        // one.
        if (m_hasLeft)
            co_return;
        m_error = std::current_exception();
        setStage(Stage::Failed);
    }
}

void ChallengePlayController::sendGame(QList<GameEvent> events)
{
    if (!m_play || m_hasLeft)
        return;
    // This copy is for `retry`; the list itself is moved on into the request.
    m_events = events;
    m_error = nullptr;
    setStage(Stage::Sending);
    sendGameNow(std::move(events));
}

QCoro::Task<> ChallengePlayController::sendGameNow(QList<GameEvent> events)
{
    const QPointer<ChallengePlayController> self = this;
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        QCoro::Task<std::pair<GameResult, ChallengePlay>> checking
            = api->finishChallengeGame(m_play->playId, std::move(events));
        std::pair<GameResult, ChallengePlay> reply = co_await std::move(checking);
        // When the student left during the check, `leaveNow` sets the result, and this reply is
        // dropped.
        if (!self || m_hasLeft)
            co_return;
        m_play = std::move(reply.second);
        finish();
    } catch (...) {
        if (!self || m_hasLeft)
            co_return;
        // The events stay held: the retry sends exactly these again.
        m_error = std::current_exception();
        setStage(Stage::Failed);
    }
}

void ChallengePlayController::retry()
{
    if (m_stage != Stage::Failed)
        return;
    // Only `sendGame` fills `m_events`, so held events mean that a game's check failed. Otherwise
    // the drop is started again, and `start` skips the ready card if the reply shows an index or a
    // score above the beginning.
    if (m_events)
        sendGame(*m_events);
    else
        start();
}

void ChallengePlayController::finish()
{
    m_tick->stop();
    if (m_deps.data) {
        // The Today card, the lists and the leaderboard show the new score;
        // the result view offers the next drop once the list is back.
        m_deps.data->refreshHeld(u"myChallenges"_s);
        if (m_play)
            m_deps.data->refreshHeld(u"challengeLeaderboard/"_s + m_play->challengeId);
        // `nextDrop` reads this list, so its arrival has to be told as a change of this object.
        // The unique connection keeps a repeated `finish` from telling it twice.
        connect(&m_deps.data->myChallenges(), &Query::changed, this, &ChallengePlayController::changed,
            Qt::UniqueConnection);
    }
    setStage(Stage::Done);
}

void ChallengePlayController::leave()
{
    // The task is dropped and the coroutine runs on, which lets QML and the grace timer call a
    // plain function.
    leaveNow();
}

QCoro::Task<> ChallengePlayController::leaveNow()
{
    m_grace->stop();
    if (!playing())
        co_return;
    const QPointer<ChallengePlayController> self = this;
    // Set before the wait: `playing` turns false at once, and an answer or a game check still on
    // its way finds the flag and stops.
    m_hasLeft = true;
    m_tick->stop();
    // A pending step would otherwise bring up the next question, or the game, over the result.
    m_step->stop();
    m_stepAction = {};
    Q_EMIT changed();
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        QCoro::Task<ChallengePlay> abandoning = api->abandonChallenge(m_play->playId);
        ChallengePlay ended = co_await std::move(abandoning);
        if (!self)
            co_return;
        m_play = std::move(ended);
    } catch (...) {
        if (!self)
            co_return;
        // Leaving never waits on the backend: the counts so far stand.
        m_play = challengePlay::endedHere(*m_play);
    }
    finish();
}

// Losing focus only starts the grace, whose timer calls `leave`; hiding leaves at once, and coming
// back in time cancels the grace. Outside a play `leave` changes nothing, so the stage needs no
// check here.
void ChallengePlayController::lifecycleChanged()
{
    switch (m_deps.lifecycle->state()) {
    case AppLifecycle::State::Inactive:
        // A second loss of focus does not start the grace again.
        if (!m_grace->active())
            m_grace->start(challengePlay::inactiveGrace);
        break;
    case AppLifecycle::State::Hidden:
        leave();
        break;
    case AppLifecycle::State::Resumed:
        m_grace->stop();
        break;
    }
}

void ChallengePlayController::openNext()
{
    const QString next = nextDropId();
    // Encoding keeps the id within one path segment: "a/b" becomes "a%2Fb". The result is plain
    // ASCII, so reading it as Latin-1 loses nothing.
    if (!next.isEmpty())
        replaceWith(u"/challenge/"_s + QString::fromLatin1(QUrl::toPercentEncoding(next)));
}

void ChallengePlayController::openLeaderboard()
{
    if (m_play)
        replaceWith(u"/challenges/"_s + QString::fromLatin1(QUrl::toPercentEncoding(m_play->challengeId)));
}

void ChallengePlayController::close()
{
    if (m_deps.router)
        m_deps.router->back(u"/"_s);
}

void ChallengePlayController::replaceWith(const QString &location)
{
    if (!m_deps.router)
        return;
    // Popping first takes the finished play out of the history, so going back from the new page
    // does not return to it.
    if (m_deps.router->canPop()) {
        m_deps.router->pop();
        m_deps.router->push(location);
    } else {
        m_deps.router->go(location);
    }
}

// What the views show.

QString ChallengePlayController::readySubtitle() const
{
    if (!m_play)
        return {};
    if (m_play->game)
        return m_play->challengeName + u" · "_s + GameTexts::title(m_play->game->game, currentLanguage());
    return m_play->challengeName;
}

GameRoundItem ChallengePlayController::round() const
{
    return m_play && m_play->game ? GameRoundItem(*m_play->game) : GameRoundItem();
}

QString ChallengePlayController::gameTitle() const
{
    return m_play && m_play->game ? GameTexts::title(m_play->game->game, currentLanguage()) : QString();
}

QString ChallengePlayController::questionLabel() const
{
    // Uses `m_index` and not the play's own index, because during Reveal `m_play` already holds
    // the reply while the answered question is still shown.
    return m_play ? challengePlayTexts::questionLabel(m_index, m_play->total, currentLanguage()) : QString();
}

int ChallengePlayController::score() const
{
    return m_play ? int(m_play->score) : 0;
}

double ChallengePlayController::progress() const
{
    return m_play ? challengePlay::progressOf(m_index, m_play->total, answered()) : 0;
}

QString ChallengePlayController::questionId() const
{
    return m_question ? m_question->id : QString();
}

QString ChallengePlayController::questionText() const
{
    return m_question ? m_question->text : QString();
}

QList<ChallengeOptionEntry> ChallengePlayController::options() const
{
    QList<ChallengeOptionEntry> entries;
    if (!m_question)
        return entries;
    for (qsizetype i = 0; i < m_question->options.size(); ++i) {
        const ChallengeOption &option = m_question->options.at(i);
        entries.append({
            .id = option.id,
            .letter = challengePlay::optionLetter(i),
            .text = option.text,
            .state = int(challengePlay::tileStateOf(option.id, m_picked, m_lastAnswer)),
        });
    }
    return entries;
}

QUrl ChallengePlayController::mediaUrl() const
{
    return m_question ? challengePlay::mediaAddressOf(*m_question, m_deps.resolve) : QUrl();
}

bool ChallengePlayController::mediaIsVideo() const
{
    return m_question && m_question->isVideo();
}

bool ChallengePlayController::locked() const
{
    // These are two of the conditions on which `send` returns early; keep both places in step.
    return m_stage != Stage::Question || m_sending;
}

double ChallengePlayController::ringShare() const
{
    // `m_deadline` keeps its old value after the question, so the other stages count as 0 seconds
    // left.
    const double left = m_stage == Stage::Question ? secondsLeft() : 0;
    return challengePlay::ringShare(left, m_question ? m_question->seconds : 0, answered());
}

bool ChallengePlayController::ringWarns() const
{
    return m_stage == Stage::Question && challengePlay::ringWarns(secondsLeft(), answered());
}

QString ChallengePlayController::ringText() const
{
    if (m_lastAnswer)
        return m_lastAnswer->correct ? u"✓"_s : u"✗"_s;
    return QString::number(challengePlay::ringSeconds(m_stage == Stage::Question ? secondsLeft() : 0));
}

int ChallengePlayController::streak() const
{
    return m_play ? int(challengePlay::streakOf(*m_play, m_lastAnswer)) : 0;
}

QString ChallengePlayController::streakText() const
{
    return challengePlayTexts::streakFlame(streak(), currentLanguage());
}

QString ChallengePlayController::verdictKey() const
{
    return m_lastAnswer ? m_lastAnswer->questionId : QString();
}

bool ChallengePlayController::verdictCorrect() const
{
    return m_lastAnswer && m_lastAnswer->correct;
}

QString ChallengePlayController::verdictHeadline() const
{
    return m_lastAnswer ? challengePlayTexts::verdictHeadline(*m_lastAnswer, currentLanguage()) : QString();
}

int ChallengePlayController::verdictPoints() const
{
    return m_lastAnswer ? int(m_lastAnswer->points) : 0;
}

QString ChallengePlayController::verdictDetail() const
{
    return m_lastAnswer ? challengePlayTexts::verdictDetail(*m_lastAnswer, currentLanguage()) : QString();
}

std::optional<challengePlay::Outcome> ChallengePlayController::outcome() const
{
    if (!m_play)
        return std::nullopt;
    // Worked out anew on each read from the latest play, so the counts set by `leaveNow` show
    // without further steps. None before the first reply.
    return challengePlay::outcomeOf(*m_play, m_hasLeft);
}

bool ChallengePlayController::ended() const
{
    const auto result = outcome();
    return result && result->ended;
}

int ChallengePlayController::finalScore() const
{
    const auto result = outcome();
    return result ? int(result->score) : 0;
}

QString ChallengePlayController::endedNote() const
{
    return challengePlayTexts::endedNote(currentLanguage());
}

QString ChallengePlayController::resultLine() const
{
    const auto result = outcome();
    return result ? challengePlayTexts::resultLine(*result, currentLanguage()) : QString();
}

bool ChallengePlayController::resultIsGame() const
{
    const auto result = outcome();
    using Line = challengePlay::Outcome::Line;
    // Tests for what is not a game, so a kind added to `Line` counts as a game's line unless it is
    // excluded here.
    return result && result->line != Line::None && result->line != Line::Questions;
}

QString ChallengePlayController::bestStreakLine() const
{
    const auto result = outcome();
    // A best streak of 1 gives an empty line; the first one shown is 2.
    return result && result->bestStreak > 1
        ? challengePlayTexts::bestStreakLine(result->bestStreak, currentLanguage())
        : QString();
}

QString ChallengePlayController::rankLine() const
{
    const auto result = outcome();
    return result && result->rank ? challengePlayTexts::rankLine(*result->rank, currentLanguage())
                                  : QString();
}

QString ChallengePlayController::rankMove() const
{
    const auto result = outcome();
    return result && result->rank ? challenge::rankChange(*result->rank, result->previousRank) : QString();
}

bool ChallengePlayController::rankUp() const
{
    const auto result = outcome();
    // A smaller number is the better rank: from 7 to 3 is up, from 3 to 7 is not. An equal or
    // missing earlier rank gives false.
    return result && result->rank && result->previousRank && *result->previousRank > *result->rank;
}

std::optional<ChallengeDrop> ChallengePlayController::nextDrop() const
{
    if (!m_play || !m_deps.data || m_stage != Stage::Done)
        return std::nullopt;
    // The list may still be the one from before the refresh in `finish`, so the result can change
    // once the new one arrives. A list not loaded yet counts as empty.
    const std::optional<QList<MyChallenge>> &challenges = m_deps.data->myChallenges().value();
    const QList<ChallengeDrop> queue = challenge::openQueue(challenges.value_or(QList<MyChallenge>()));
    return challengePlay::nextDropAfter(queue, m_play->dropId);
}

QString ChallengePlayController::nextDropId() const
{
    const std::optional<ChallengeDrop> next = nextDrop();
    return next ? next->dropId : QString();
}

QString ChallengePlayController::nextLabel() const
{
    const std::optional<ChallengeDrop> next = nextDrop();
    return next ? challengePlayTexts::nextLabel(next->challengeName, currentLanguage()) : QString();
}

} // namespace qv
