// The live-stream side of HlsPlayerController: the edge estimate, the checks
// that keep the viewer near it, GO LIVE, seeks inside the window, the
// stretched duration and the position reports.

#include "player/hls_player_controller.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace qv {

// The edge is worked out, not read from the engine: the duration stored by liveStart() plus the
// clock time passed since then. An empty result means no usable edge, and every caller has to
// handle it.
std::optional<LiveTime> HlsPlayerController::liveEdgeNow() const
{
    return liveEdge(m_liveBase, std::chrono::duration_cast<LiveTime>(m_deps.now() - m_sinceAttach));
}

// The furthest point known to exist: the largest buffered end, or the starting duration when
// nothing is buffered beyond it.
LiveTime HlsPlayerController::known(const VideoValue &value) const
{
    LiveTime furthest = m_liveBase;
    for (const MediaRange &range : value.buffered)
        furthest = std::max(furthest, range.end);
    return furthest;
}

QCoro::Task<> HlsPlayerController::liveStart(QPointer<VideoEngine> engine)
{
    // The base and its clock time must be set before stretch() and toLive(), since both read
    // liveEdgeNow().
    m_behind = false;
    m_liveBase = engine->value().duration;
    m_sinceAttach = m_deps.now();
    stretch(engine);
    co_await toLive(engine, LiveMoment::start);
    // The engine can be destroyed or replaced during the wait; the timer must not start on behalf
    // of an old one.
    if (!engine || engine != m_engine)
        co_return;
    reportLive(engine);
    m_liveTimer.start();
}

QCoro::Task<> HlsPlayerController::toLive(QPointer<VideoEngine> engine, LiveMoment moment)
{
    // One jump runs at a time, and a viewer who chose to stay behind is moved only by the start
    // check, not by ticks.
    if (m_jumping || !engine || engine != m_engine || !engine->value().initialised
        || (m_behind && moment != LiveMoment::start))
        co_return;
    const std::optional<LiveTime> edge = liveEdgeNow();
    if (!edge)
        co_return;
    QPointer<HlsPlayerController> self(this);
    m_jumping = true;
    try {
        const std::optional<MediaTime> position = co_await engine->currentPosition();
        if (!self)
            co_return;
        // Ownership is checked again after the wait; without a position there is no jump.
        if (position && engine && engine == m_engine) {
            const std::optional<LiveJump> jump = liveJump(*edge, known(engine->value()), moment, *position);
            if (jump && jump->isReopen()) {
                // An automatic reopen, so the 120 s limit in reopen() applies.
                reopen(engine, false);
            } else if (jump) {
                stretch(engine);
                co_await engine->seek(*jump->target());
            }
        }
    } catch (...) {
        // A failed check leaves the stream as it is.
    }
    // Reached after a caught failure too, otherwise one failed seek would block later jumps.
    if (self)
        m_jumping = false;
}

QCoro::Task<> HlsPlayerController::goLiveNow(QPointer<VideoEngine> engine)
{
    // Cleared before any early return, so the automatic checks resume even when no jump can be
    // made now.
    m_behind = false;
    const std::optional<LiveTime> edge = liveEdgeNow();
    if (!edge || !engine || engine != m_engine || m_jumping)
        co_return;
    QPointer<HlsPlayerController> self(this);
    m_jumping = true;
    try {
        const std::optional<MediaTime> answered = co_await engine->currentPosition();
        if (!self)
            co_return;
        if (engine && engine == m_engine) {
            // Unlike toLive(), a missing answer falls back to the position the engine last
            // published.
            const MediaTime position = answered.value_or(engine->value().position);
            const std::optional<LiveJump> jump
                = liveJump(*edge, known(engine->value()), LiveMoment::start, position);
            if (!jump || jump->isReopen()) {
                // With no seek to make, the stream is reopened only if the viewer is really away
                // from the edge; being asked for, it skips the 120 s limit.
                if (!liveAtTheEdge(position, edge))
                    reopen(engine, true);
            } else {
                stretch(engine);
                co_await engine->seek(*jump->target());
                // GO LIVE also resumes a paused video, once the seek is done.
                if (self && engine && engine == m_engine && !engine->value().playing)
                    co_await engine->play();
            }
        }
    } catch (...) {
        // As for the automatic checks.
    }
    if (self)
        m_jumping = false;
}

QCoro::Task<> HlsPlayerController::seekLive(QPointer<VideoEngine> engine, LiveTime requested)
{
    const std::optional<LiveTime> edge = liveEdgeNow();
    if (!edge || !engine || engine != m_engine)
        co_return;
    const LiveTime target = liveSeekTarget(requested, *edge);
    // Set before the seek is awaited, so a tick in the meantime does not pull the viewer back. A
    // target near the edge clears it.
    m_behind = !liveAtTheEdge(target, edge);
    stretch(engine);
    co_await engine->seek(target);
}

void HlsPlayerController::stretch(VideoEngine *engine)
{
    // With the edge at 600 s, a reported duration of 640 s raises the floor to 660 s. Without an
    // edge, 24 h stands in for it.
    const LiveTime edge = liveEdgeNow().value_or(24h);
    const VideoValue &value = engine->value();
    if (!value.initialised || value.completed || reportedDuration() >= edge + 60s)
        return;
    // The seek bar needs room past the edge; the duration only grows.
    m_durationFloor = edge + 60s;
    onEngineChanged();
}

void HlsPlayerController::liveTick()
{
    QPointer<VideoEngine> engine = m_engine;
    if (!engine)
        return;
    stretch(engine);
    // stretch() runs onEngineChanged(), hence the new comparison. The jump and the report are
    // started without waiting for them.
    if (engine == m_engine && engine->value().playing)
        toLive(engine, LiveMoment::tick);
    reportLive(engine);
}

QCoro::Task<> HlsPlayerController::reportLive(QPointer<VideoEngine> engine)
{
    if (!engine || engine != m_engine || !engine->value().initialised)
        co_return;
    if (!liveEdgeNow()) {
        // An invalid value tells listeners that there is no position; a failed query below emits
        // nothing, so the last report stands.
        Q_EMIT livePosition(QVariant());
        co_return;
    }
    QPointer<HlsPlayerController> self(this);
    std::optional<MediaTime> position;
    try {
        position = co_await engine->currentPosition();
    } catch (...) {
        co_return;
    }
    if (self && engine && engine == m_engine)
        Q_EMIT livePosition(position ? QVariant(toMs(*position)) : QVariant());
}

void HlsPlayerController::reopen(VideoEngine *engine, bool asked)
{
    if (engine != m_engine)
        return;
    const Clock::time_point now = m_deps.now();
    // Automatic reopens are at least 120 s apart. An asked one always passes but also sets the
    // time, which delays the next automatic one.
    if (!asked && m_lastReopen && now - *m_lastReopen < 120s)
        return;
    m_lastReopen = now;
    release();
    open(m_url);
}

bool HlsPlayerController::liveSeek() const
{
    const std::optional<LiveTime> edge = m_live && initialised() ? liveEdgeNow() : std::nullopt;
    return edge && *edge > 0us;
}

double HlsPlayerController::liveEdgeMs() const
{
    const std::optional<LiveTime> edge = m_live && initialised() ? liveEdgeNow() : std::nullopt;
    // -1 means no edge: not live, not initialised, or none could be worked out.
    return edge ? toMs(*edge) : -1;
}

bool HlsPlayerController::atTheEdge() const
{
    // Without an initialised live stream there is nothing to be behind, so the answer is true.
    if (!m_live || !initialised())
        return true;
    return liveAtTheEdge(m_engine->value().position, liveEdgeNow());
}

} // namespace qv
