#pragma once

#include <QString>

#include <chrono>
#include <cstddef>
#include <optional>

namespace qv {

// Times of a live stream, counted from the start of its playlist window on
// the same scale as the player's position.
using LiveTime = std::chrono::microseconds;

// The moments at which a live player checks how far it is behind the edge.
// Each carries the lag it must exceed before anything happens.
enum class LiveMoment {
    start, // each live attach, and GO LIVE (6 s)
    resumed, // playback starts again (10 s)
    rebuffered, // buffering ended (10 s)
    tick, // every 5 s while playing (60 s)
};

LiveTime minimumLag(LiveMoment moment);
// "LiveMoment.start" and so on.
QString liveMomentText(LiveMoment moment);

// The answer of an edge check: seek to a target, or reopen the stream.
class LiveJump
{
public:
    static LiveJump to(LiveTime target) { return LiveJump(target); }
    static LiveJump reopen() { return LiveJump(std::nullopt); }

    bool isReopen() const { return !m_target; }
    std::optional<LiveTime> target() const { return m_target; }
    // "LiveJump.to(<microseconds>us)" or "LiveJump.reopen".
    QString text() const;

    friend bool operator==(const LiveJump &, const LiveJump &) = default;

private:
    explicit LiveJump(std::optional<LiveTime> target) : m_target(target) { }

    std::optional<LiveTime> m_target;
};

size_t qHash(const LiveJump &jump, size_t seed = 0);

// The estimated live edge: the duration reported at attach plus the time
// since. None when that duration is zero or less, or over 24 hours (no
// usable estimate).
std::optional<LiveTime> liveEdge(LiveTime base, LiveTime elapsed);

// Whether to jump (6 s behind whichever is earlier, the edge or the end of
// the loaded media `known`) or to reopen, at `moment` from `position`. A
// jump must gain at least 3 s and land within 60 s of the edge; one more
// than a minute behind without such a target reopens.
std::optional<LiveJump> liveJump(LiveTime edge, LiveTime known, LiveMoment moment, LiveTime position);

// A viewer's seek limited to at most 6 s before the edge and not below zero.
LiveTime liveSeekTarget(LiveTime requested, LiveTime edge);

// True when the edge is unknown or at most 10 s ahead of `position`.
bool liveAtTheEdge(LiveTime position, std::optional<LiveTime> edge);

} // namespace qv
