/*
 * Works out how far a live player is behind the stream's edge and what to do about it. liveEdge
 * estimates the edge, liveJump weighs it against the position and the loaded media, and
 * liveSeekTarget and liveAtTheEdge use the same scale for seeks and for the display state. Nothing
 * here reads a clock or keeps state, so the caller supplies the elapsed time and the position at
 * each check.
 */
#include "media/video/live_edge.h"

#include <QHashFunctions>

#include <algorithm>

using namespace std::chrono_literals;

namespace qv {

namespace {

constexpr LiveTime behindTheEdge = 6s;
constexpr LiveTime smallestGain = 3s;
constexpr LiveTime longestReach = 60s;
constexpr LiveTime atTheEdge = 10s;
constexpr LiveTime longestBase = 24h;

} // namespace

LiveTime minimumLag(LiveMoment moment)
{
    switch (moment) {
    case LiveMoment::start:
        return 6s;
    case LiveMoment::resumed:
    case LiveMoment::rebuffered:
        return 10s;
    case LiveMoment::tick:
        return 60s;
    }
    // Reached only by a value outside the enum, which gets the most patient limit.
    return 60s;
}

QString liveMomentText(LiveMoment moment)
{
    switch (moment) {
    case LiveMoment::start:
        return QStringLiteral("LiveMoment.start");
    case LiveMoment::resumed:
        return QStringLiteral("LiveMoment.resumed");
    case LiveMoment::rebuffered:
        return QStringLiteral("LiveMoment.rebuffered");
    case LiveMoment::tick:
        return QStringLiteral("LiveMoment.tick");
    }
    return {};
}

QString LiveJump::text() const
{
    if (!m_target)
        return QStringLiteral("LiveJump.reopen");
    return QStringLiteral("LiveJump.to(%1us)").arg(m_target->count());
}

size_t qHash(const LiveJump &jump, size_t seed)
{
    const auto target = jump.target();
    // A reopen has no target and hashes as a null pointer, so equal jumps keep equal hashes.
    return target ? ::qHash(qint64(target->count()), seed) : ::qHash(nullptr, seed);
}

std::optional<LiveTime> liveEdge(LiveTime base, LiveTime elapsed)
{
    if (base <= 0us || base > longestBase)
        return std::nullopt;
    return base + elapsed;
}

std::optional<LiveJump> liveJump(LiveTime edge, LiveTime known, LiveMoment moment, LiveTime position)
{
    if (edge <= 0us)
        return std::nullopt;
    const LiveTime lag = edge - position;
    if (lag <= minimumLag(moment))
        return std::nullopt;
    // With the edge at 100 s, 90 s loaded and playback resumed at 70 s, the lag of 30 s exceeds 10
    // s. The target is 84 s, which gains 14 s and lies 16 s from the edge, so the player jumps.
    const LiveTime target = std::min(known, edge) - behindTheEdge;
    if (target - position >= smallestGain && edge - target <= longestReach)
        return LiveJump::to(target);
    // With only 30 s loaded and the position at 20 s, the target of 24 s would lie 76 s from the
    // same edge. The lag of 80 s then calls for a reopen.
    if (lag > longestReach)
        return LiveJump::reopen();
    return std::nullopt;
}

LiveTime liveSeekTarget(LiveTime requested, LiveTime edge)
{
    const LiveTime latest = edge - behindTheEdge;
    // std::clamp needs its lower bound not to exceed the upper one, so an edge nearer than 6 s to
    // the start is answered first.
    if (latest < 0us)
        return 0us;
    return std::clamp(requested, 0us, latest);
}

bool liveAtTheEdge(LiveTime position, std::optional<LiveTime> edge)
{
    return !edge || *edge - position <= atTheEdge;
}

} // namespace qv
