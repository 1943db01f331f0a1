/*
 * Plays a recording against the backend's clock instead of the player's own position. `startNow`
 * obtains the start time and hands over to `playNow`, which opens the recording once, works out
 * the offset and plays from there; `playerChanged` then follows the player and calls `playNow`
 * again after an early stop. Both coroutines use members after their awaits, so each holds a
 * `Running`, and the object is deleted only when it is disposed and none is left.
 */
#include "features/exams/listening_controller.h"

#include "api/study_api.h"
#include "features/exams/attempt_clock.h"
#include "features/exams/attempt_rules.h"

#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcListening, "qv.tests.listening")

namespace qv {

// Lives in the coroutine's frame, so it counts across awaits and is released on every way out,
// exceptions included. A start that plays counts twice.
class ListeningController::Running
{
public:
    explicit Running(ListeningController *controller) : m_controller(controller) { ++controller->m_running; }
    ~Running() { m_controller->released(); }
    Running(const Running &) = delete;
    Running &operator=(const Running &) = delete;

private:
    ListeningController *m_controller;
};

ListeningController::ListeningController(
    Dependencies dependencies, QString attemptId, std::optional<QDateTime> startedAt, QUrl recording)
    : m_deps(std::move(dependencies)), m_attemptId(std::move(attemptId)), m_recording(std::move(recording)),
      m_startedAt(std::move(startedAt))
{ }

void ListeningController::released()
{
    // Whichever comes last, the end of the final coroutine or `dispose`, schedules the deletion.
    if (--m_running == 0 && m_disposed)
        deleteLater();
}

void ListeningController::notify()
{
    if (!m_disposed)
        Q_EMIT changed();
}

std::optional<std::chrono::milliseconds> ListeningController::offset() const
{
    if (!m_startedAt)
        return std::nullopt;
    const qint64 ms = m_startedAt->msecsTo(m_deps.clock->serverNow());
    // If the start is 10:00:05 and the clock reads 10:00:03, the offset is 0, not -2 seconds.
    return std::chrono::milliseconds(std::max<qint64>(ms, 0));
}

ListeningController::State ListeningController::state() const
{
    if (m_finished)
        return State::Finished;
    const auto elapsed = offset();
    if (!elapsed)
        return State::Ready;
    // While the length is unknown, elapsed time alone cannot finish the section. With 600 seconds
    // of recording, 90 elapsed gives Playing or Resume and 600 gives Finished, even if the player
    // still runs.
    if (!m_duration || *elapsed < *m_duration)
        return m_playing ? State::Playing : State::Resume;
    return State::Finished;
}

QString ListeningController::positionText() const
{
    return listeningClockText(m_position);
}

QString ListeningController::durationText() const
{
    return m_duration ? listeningClockText(*m_duration) : QString();
}

double ListeningController::progress() const
{
    if (!m_duration || m_duration->count() <= 0)
        return 0;
    return std::clamp(double(m_position.count()) / double(m_duration->count()), 0.0, 1.0);
}

QCoro::Task<> ListeningController::startNow()
{
    if (m_starting || m_disposed)
        co_return;
    Running running(this);
    m_starting = true;
    m_error = nullptr;
    notify();
    try {
        // After a failed play the start is already known, so trying again does not ask the backend
        // for another one.
        if (!m_startedAt) {
            const QDateTime started = co_await m_deps.api->startListening(m_attemptId);
            m_startedAt = started;
        }
        if (!m_disposed)
            co_await playNow();
    } catch (...) {
        m_error = std::current_exception();
    }
    m_starting = false;
    notify();
}

QCoro::Task<> ListeningController::playNow()
{
    // A second call returns at once and is not queued.
    if (m_disposed || !m_startedAt || m_opening)
        co_return;
    Running running(this);
    m_opening = true;
    m_error = nullptr;
    try {
        if (!m_player) {
            m_player = m_deps.players();
            connect(
                m_player.get(), &ListeningAudioPlayer::changed, this, &ListeningController::playerChanged);
        }
        // A failed open leaves the length unset, so the next play opens the recording again.
        if (!m_duration) {
            const std::chrono::milliseconds duration = co_await m_player->open(m_recording);
            m_duration = duration;
        }
        // Read after the open, so loading time counts too: 120 seconds in, with 3 spent opening,
        // it plays from 123.
        const std::chrono::milliseconds elapsed = offset().value_or(std::chrono::milliseconds(0));
        // Disposed during the open: the player has been released and must not be started.
        if (m_disposed) {
        } else if (elapsed >= *m_duration) {
            // Used up: the time the student spent away counts as heard.
            m_finished = true;
        } else {
            // Set before the await, while `m_opening` keeps `playerChanged` from taking a player
            // that has not begun yet for one that stopped.
            m_playing = true;
            co_await m_player->playFrom(elapsed);
        }
    } catch (...) {
        m_playing = false;
        m_error = std::current_exception();
    }
    m_opening = false;
    notify();
}

void ListeningController::playerChanged()
{
    if (!m_player || m_disposed)
        return;
    m_position = m_player->position();
    if (m_player->completed()) {
        m_playing = false;
        m_finished = true;
    } else if (m_playing && !m_player->playing() && !m_opening) {
        // Stopped early (the system paused it, or it stalled): carry on from
        // where the backend's clock is now, not from where it stopped.
        m_playing = false;
        playNow();
    }
    notify();
}

void ListeningController::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    if (m_player) {
        // Cut first, so that nothing the player signals while being released comes back here.
        disconnect(m_player.get(), nullptr, this, nullptr);
        m_player->dispose();
    }
    if (m_running == 0)
        deleteLater();
}

} // namespace qv
