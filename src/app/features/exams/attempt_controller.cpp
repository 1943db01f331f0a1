/*
 * Runs one timed attempt: loads it, keeps the answers, flags and time per question, saves in the
 * background and submits. Edits go into `m_answers` and put the question's id in `m_dirty`; a save
 * takes those ids and sends the newest values. One save request runs at a time, and later changes
 * are chained behind it. Three timers drive the rest: the tick watches the deadline, the retry
 * resends what is pending, and the typing timer delays saves of typed text. `start` must succeed
 * before anything can be edited or submitted, and `dispose` ends the object once its coroutines
 * are done.
 */
#include "features/exams/attempt_controller.h"

#include "api/study_api.h"
#include "features/exams/attempt_clock.h"

#include <QCoroSignal>
#include <QLoggingCategory>
#include <QScopeGuard>

#include <algorithm>
#include <stdexcept>
#include <utility>

Q_LOGGING_CATEGORY(lcAttempt, "qv.tests.attempt")

namespace qv {

// Counts a coroutine under way, so that a disposed controller is deleted
// only once nothing of it runs.
class AttemptController::Running
{
public:
    explicit Running(AttemptController *controller) : m_controller(controller) { ++controller->m_running; }
    ~Running() { m_controller->released(); }
    // A copy would lower the count twice for one rise.
    Running(const Running &) = delete;
    Running &operator=(const Running &) = delete;

private:
    AttemptController *m_controller;
};

AttemptController::AttemptController(Dependencies dependencies, QString testId)
    : m_deps(std::move(dependencies)), m_testId(std::move(testId))
{
    m_tick = m_deps.clock->makeTimer([this] { tick(); });
    m_retry = m_deps.clock->makeTimer([this] { retryPending(); });
    m_typing = m_deps.clock->makeTimer([this] { save(); });
}

AttemptController::~AttemptController() = default;

void AttemptController::released()
{
    // Deleted later, not at once, because this is called from the destructor of a `Running` inside
    // a coroutine that is still unwinding.
    if (--m_running == 0 && m_disposed)
        deleteLater();
}

void AttemptController::notify()
{
    // A save may still finish after `dispose`; its result is then no longer announced.
    if (!m_disposed)
        Q_EMIT changed();
}

QCoro::Task<> AttemptController::start()
{
    Running running(this);
    try {
        AttemptSession session = co_await m_deps.api->startAttempt(m_testId);
        for (const SavedAnswer &saved : session.answers) {
            m_answers.insert(saved.questionId,
                AnswerState{saved.selectedOptionIds, numericTextOf(saved.numericValue), saved.textAnswers});
        }
        m_session = std::move(session);
        // Read from `m_session`, since `session` has just been moved from. These seconds are the
        // base that later viewing time is added to.
        for (const auto &[questionId, seconds] : m_session->questionTimes)
            m_seconds.insert(questionId, seconds);
        if (!m_session->questions.isEmpty())
            view(m_session->questions.first().id);
        // The screen may have closed while the request ran; timers started now would undo the stop
        // in `dispose`.
        if (!m_disposed) {
            m_tick->start(tickPeriod, true);
            m_retry->start(retryPeriod, true);
        }
    } catch (...) {
        // Kept for the screen instead of thrown. If the request failed, `m_session` stays empty
        // and the other methods do nothing or refuse.
        m_error = std::current_exception();
    }
    notify();
}

const AttemptQuestion *AttemptController::question() const
{
    if (!m_session || m_index < 0 || m_index >= m_session->questions.size())
        return nullptr;
    return &m_session->questions.at(m_index);
}

const AttemptQuestion *AttemptController::questionById(const QString &questionId) const
{
    if (!m_session)
        return nullptr;
    for (const AttemptQuestion &question : m_session->questions) {
        if (question.id == questionId)
            return &question;
    }
    return nullptr;
}

// A question without an entry gives an empty answer.
AnswerState AttemptController::answerOf(const QString &questionId) const
{
    return m_answers.value(questionId);
}

// Cleared answers stay in the map as empty ones, so its size would count too many.
int AttemptController::answeredCount() const
{
    return static_cast<int>(std::count_if(
        m_answers.cbegin(), m_answers.cend(), [](const AnswerState &answer) { return answer.isAnswered(); }));
}

int AttemptController::unansweredCount() const
{
    if (!m_session)
        return 0;
    int count = 0;
    // Goes through the questions and not the map, so that questions never touched are counted.
    for (const AttemptQuestion &question : m_session->questions)
        count += answerOf(question.id).isAnswered() ? 0 : 1;
    return count;
}

int AttemptController::flaggedCount() const
{
    if (!m_session)
        return 0;
    int count = 0;
    for (const AttemptQuestion &question : m_session->questions)
        count += m_flags.contains(question.id) ? 1 : 0;
    return count;
}

// No value means no deadline, which `tick` must tell apart from 0, time up.
std::optional<qint64> AttemptController::remainingSeconds() const
{
    if (!m_session || !m_session->deadlineAt)
        return std::nullopt;
    const qint64 ms = m_deps.clock->serverNow().msecsTo(*m_session->deadlineAt);
    // Whole seconds, cut off: 1999 ms reads as 1 and 999 ms as 0. A deadline already past stays at
    // 0.
    return std::max<qint64>(ms / 1000, 0);
}

int AttemptController::unsavedCount() const
{
    // A set, because a refused answer that was edited again is in both: refused a and b with
    // changed b and c makes 3.
    QSet<QString> unsaved = m_refused;
    for (const QString &id : m_dirty)
        unsaved.insert(id);
    return static_cast<int>(unsaved.size());
}

// Answers.

void AttemptController::edited(const QString &questionId, AnswerState answer)
{
    m_answers.insert(questionId, std::move(answer));
    // Only the id is queued, once; the value is looked up when the save is sent, so several edits
    // cost one entry.
    if (!m_dirty.contains(questionId))
        m_dirty.append(questionId);
    notify();
}

void AttemptController::restartTyping()
{
    // Each keystroke starts the delay again, so the save goes out only after a pause in typing.
    m_typing->start(typingDelay, false);
}

void AttemptController::choose(const QString &questionId, const QString &optionId)
{
    if (!acceptsEdits())
        return;
    const AttemptQuestion *question = questionById(questionId);
    if (!question)
        return;
    QStringList chosen;
    if (question->isMulti()) {
        chosen = answerOf(questionId).selectedOptionIds;
        // Choosing toggles here: with A and B chosen, B leaves A, and C gives A, B, C.
        if (!chosen.removeOne(optionId))
            chosen.append(optionId);
    } else {
        chosen = {optionId};
    }
    edited(questionId, AnswerState{chosen, {}, {}});
    // Not awaited: the coroutine runs on by itself, and its own `Running` keeps the controller
    // alive.
    save();
}

void AttemptController::setNumber(const QString &questionId, const QString &text)
{
    if (!acceptsEdits())
        return;
    edited(questionId, AnswerState{{}, text, {}});
    restartTyping();
}

void AttemptController::setBlank(const QString &questionId, int blankIndex, const QString &text)
{
    if (!acceptsEdits())
        return;
    const AttemptQuestion *question = questionById(questionId);
    if (!question || blankIndex < 0 || blankIndex >= question->blankCount)
        return;
    const QStringList earlier = answerOf(questionId).blanks;
    QStringList blanks;
    // Rebuilt to the full number of blanks, with empty texts for those not filled yet: "x" in the
    // middle one of three gives "", "x", "".
    for (int i = 0; i < question->blankCount; ++i)
        blanks.append(i == blankIndex ? text : earlier.value(i));
    edited(questionId, AnswerState{{}, {}, blanks});
    restartTyping();
}

void AttemptController::clear(const QString &questionId)
{
    if (!acceptsEdits())
        return;
    // The empty answer is stored and queued like any other, so that the backend hears of the
    // clearing.
    edited(questionId, AnswerState{});
    save();
}

void AttemptController::toggleFlag(const QString &questionId)
{
    if (m_summary)
        return;
    // `remove` reports whether the flag was there; if not, it is set. Flags are not part of what a
    // save sends.
    if (!m_flags.remove(questionId))
        m_flags.insert(questionId);
    notify();
}

void AttemptController::go(int index)
{
    if (!m_session || index < 0 || index >= m_session->questions.size())
        return;
    m_index = index;
    view(m_session->questions.at(index).id);
    notify();
}

void AttemptController::highlight(const QString &key, CharRange range)
{
    if (m_summary || range.start < 0 || range.end < 0 || range.start == range.end)
        return;
    QList<CharRange> ranges = m_highlights.value(key);
    ranges.append(range);
    m_highlights.insert(key, mergeRanges(ranges));
    notify();
}

void AttemptController::clearHighlights(const QString &key)
{
    if (m_highlights.remove(key) > 0)
        notify();
}

// Time per question.

void AttemptController::settle()
{
    if (!m_viewing || !m_viewedAt)
        return;
    const qint64 whole = m_viewedAt->msecsTo(m_deps.clock->serverNow()) / 1000;
    // Leaves the start moment alone, so short spans add up. It also ignores a clock that has gone
    // backwards.
    if (whole < 1)
        return;
    // After 2.7 seconds, 2 are added and the start moves on by 2, leaving 0.7 to count.
    m_seconds[*m_viewing] += whole;
    // The fraction of a second carries over to the next settle.
    m_viewedAt = m_viewedAt->addSecs(whole);
    m_timesDirty = true;
}

void AttemptController::view(const std::optional<QString> &questionId)
{
    // Before `m_viewing` changes, or the time would go to the new question.
    settle();
    m_viewing = questionId;
    if (m_paused || !questionId)
        m_viewedAt.reset();
    else
        m_viewedAt = m_deps.clock->serverNow();
}

void AttemptController::pauseTiming()
{
    // Before the reset, as settling needs the start moment. While paused, `view` may change the
    // question but starts no timing.
    settle();
    m_paused = true;
    m_viewedAt.reset();
}

void AttemptController::resumeTiming()
{
    m_paused = false;
    if (m_viewing && !m_summary)
        m_viewedAt = m_deps.clock->serverNow();
}

QuestionTimes AttemptController::timesToSend() const
{
    // Totals, including the seconds the session came with, not just what was added since the last
    // save.
    QuestionTimes times;
    if (!m_session)
        return times;
    for (const AttemptQuestion &question : m_session->questions) {
        const qint64 seconds = m_seconds.value(question.id);
        if (seconds > 0)
            times.append({question.id, seconds});
    }
    return times;
}

// Saving.

QCoro::Task<> AttemptController::waitForSave()
{
    // A loop, because a save may already have chained the next one when `saveEnded` arrives.
    while (m_saving)
        co_await qCoro(this, &AttemptController::saveEnded);
}

QCoro::Task<> AttemptController::save()
{
    Running running(this);
    if (m_saving) {
        // The running request takes nothing new; what changed meanwhile goes
        // with the save it chains when it ends.
        co_await waitForSave();
        co_return;
    }
    co_await saveOnce();
}

QCoro::Task<> AttemptController::saveOnce()
{
    // Brings in the time of the question in view, which may be the only thing to send.
    settle();
    if (!m_session || (m_dirty.isEmpty() && !m_timesDirty))
        co_return;
    // Emptied before the request so that edits made while it runs gather in a fresh list. The
    // times flag is lowered early for the same reason.
    const QList<QString> taken = std::exchange(m_dirty, {});
    const bool sentTimes = m_timesDirty;
    const QuestionTimes times = sentTimes ? timesToSend() : QuestionTimes{};
    m_timesDirty = false;
    QList<AnswerInput> answers;
    for (const QString &questionId : taken) {
        const AnswerState answer = answerOf(questionId);
        answers.append(
            AnswerInput{questionId, answer.selectedOptionIds, numericValueOf(answer.numeric), answer.blanks});
    }

    m_saving = true;
    m_saveStatus = SaveStatus::Saving;
    notify();

    enum class Outcome { Saved, Failed, Refused } outcome = Outcome::Saved;
    QString refusal;
    try {
        co_await m_deps.api->saveAnswers(m_session->attemptId, answers, times);
    } catch (const SessionExpiredException &) {
        outcome = Outcome::Failed;
    } catch (const GraphqlException &error) {
        outcome = Outcome::Refused;
        refusal = error.message();
    } catch (const std::exception &error) {
        // A connection lost, a time-out, or anything unforeseen: the answers
        // wait for the next try all the same.
        qCInfo(lcAttempt) << "Saving answers failed:" << error.what();
        outcome = Outcome::Failed;
    } catch (...) {
        outcome = Outcome::Failed;
    }
    // Must fall before the chaining below, or the chained `save` would only wait instead of
    // sending.
    m_saving = false;

    switch (outcome) {
    case Outcome::Saved:
        for (const QString &questionId : taken)
            m_refused.remove(questionId);
        // Still "Saving" when edits came in meanwhile, since the next request follows at once.
        m_saveStatus = m_dirty.isEmpty() ? SaveStatus::Saved : SaveStatus::Saving;
        break;
    case Outcome::Failed: {
        // Put back first, ahead of what changed meanwhile; the value sent
        // next is always the newest.
        QList<QString> pending = taken;
        for (const QString &questionId : std::as_const(m_dirty)) {
            if (!pending.contains(questionId))
                pending.append(questionId);
        }
        // With a and b sent and b and c changed meanwhile, the queue becomes a, b, c.
        m_dirty = pending;
        m_timesDirty = m_timesDirty || sentTimes;
        // This status also holds back the chaining below; the retry timer sends the queue later
        // instead of at once.
        m_saveStatus = SaveStatus::Failed;
        break;
    }
    case Outcome::Refused:
        // Refused answers do not return to `m_dirty`, so they are not resent until edited again.
        // The times were not accepted either and stay pending.
        for (const QString &questionId : taken)
            m_refused.insert(questionId);
        m_timesDirty = m_timesDirty || sentTimes;
        m_saveMessage = refusal;
        m_saveStatus = SaveStatus::Failed;
        break;
    }
    notify();
    // Chain what changed during the request before anyone waiting resumes,
    // so that they wait for it too.
    if (!m_dirty.isEmpty() && m_saveStatus != SaveStatus::Failed)
        save();
    // A chained save has set `m_saving` again by now, so those waiting resume, see it and wait on.
    Q_EMIT saveEnded();
}

void AttemptController::retryPending()
{
    if (m_summary || m_saving || m_disposed)
        return;
    // With a question in view this usually finds new seconds, so times are sent even when no
    // answer changed.
    settle();
    if (!m_dirty.isEmpty() || m_timesDirty)
        save();
}

QCoro::Task<bool> AttemptController::flush()
{
    Running running(this);
    // The save below takes the typed text along, so the delayed one is not needed.
    m_typing->stop();
    co_await waitForSave();
    settle();
    if (!m_dirty.isEmpty() || m_timesDirty)
        co_await save();
    co_await waitForSave();
    // False only while answers still wait to be sent. Refused ones have left the queue and do not
    // count.
    co_return m_dirty.isEmpty();
}

// Submitting.

QCoro::Task<AttemptSummary> AttemptController::submit(bool timeUp)
{
    Running running(this);
    // A repeated submit gets the summary already held and sends nothing.
    if (m_summary)
        co_return *m_summary;
    if (m_submitting)
        throw std::logic_error("Already submitting");
    if (!m_session)
        throw std::logic_error("The attempt has not started");
    // Also holds `tick` back, so that the time-up submit does not cut in.
    m_submitting = true;
    notify();
    try {
        const bool saved = co_await flush();
        // Answers refused by the backend do not hold the submit up; answers
        // that only wait for a connection do.
        if (!saved && !timeUp)
            throw NetworkException(QStringLiteral("answers not saved"));
        AttemptSummary summary = co_await m_deps.api->submitAttempt(m_session->attemptId);
        // Ends the timing of the question in view.
        view(std::nullopt);
        m_summary = std::move(summary);
        m_wasTimeUp = timeUp;
        m_tick->stop();
        m_retry->stop();
    } catch (...) {
        // Lowered on failure too, so that another submit can be tried.
        m_submitting = false;
        notify();
        throw;
    }
    m_submitting = false;
    notify();
    co_return *m_summary;
}

void AttemptController::tick()
{
    if (!m_session || m_summary || m_submitting || m_disposed)
        return;
    Q_EMIT ticked();
    // An attempt without a deadline has no value here, which differs from 0, so it is never
    // submitted by the clock.
    if (remainingSeconds() != std::optional<qint64>(0) || m_timeUpRefusal || m_timeUpRunning)
        return;
    if (m_nextTimeUpTry && m_deps.clock->serverNow() < *m_nextTimeUpTry)
        return;
    submitOnTimeUp();
}

QCoro::Task<> AttemptController::submitOnTimeUp()
{
    Running running(this);
    m_timeUpRunning = true;
    // Clears the flag on every way out, the early returns included; left set, it would block all
    // further tries.
    const auto ended = qScopeGuard([this] { m_timeUpRunning = false; });
    // Carried out of the handler because C++ does not allow `co_await` inside a catch block.
    std::optional<QString> refusal;
    try {
        co_await submit(true);
        Q_EMIT timeUpSubmitted();
        co_return;
    } catch (const SessionExpiredException &) {
    } catch (const GraphqlException &error) {
        refusal = error.message();
    } catch (const std::exception &error) {
        qCInfo(lcAttempt) << "The time-up submit failed:" << error.what();
    }
    if (refusal) {
        // Refused: the backend may have handed the attempt in itself. Ask it
        // rather than send the same submit again.
        try {
            const QList<AttemptSummary> attempts = co_await m_deps.api->myAttempts();
            for (const AttemptSummary &attempt : attempts) {
                if (attempt.attemptId != m_session->attemptId)
                    continue;
                // The summary may have been set while the list was being fetched.
                if (attempt.submitted() && !m_summary) {
                    view(std::nullopt);
                    m_summary = attempt;
                    m_wasTimeUp = true;
                    m_tick->stop();
                    m_retry->stop();
                    notify();
                    Q_EMIT timeUpSubmitted();
                    co_return;
                }
                break;
            }
            // Once set, this stops `tick` from trying again.
            m_timeUpRefusal = *refusal;
            notify();
            co_return;
        } catch (const std::exception &error) {
            qCInfo(lcAttempt) << "Reading the attempt after a refused time-up submit failed:" << error.what();
        }
    }
    m_nextTimeUpTry = m_deps.clock->serverNow().addSecs(m_timeUpWait.count());
    // The wait just used is doubled for the next failure, 4 seconds to 8 for example, up to the
    // longest allowed.
    m_timeUpWait = std::min(m_timeUpWait * 2, std::chrono::seconds(longestTimeUpWait));
}

void AttemptController::dispose()
{
    if (m_disposed)
        return;
    // Set before anything else, so that coroutines ending from here on see it.
    m_disposed = true;
    m_tick->stop();
    m_retry->stop();
    m_typing->stop();
    // An answer typed just before the screen closed is still sent, once.
    if (m_session && !m_summary && !m_dirty.isEmpty())
        save();
    // A save still under way has already raised the count; `released` then does the deleting when
    // it ends.
    if (m_running == 0)
        deleteLater();
}

} // namespace qv
