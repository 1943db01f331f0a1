#pragma once

#include <chrono>
#include <optional>
#include <utility>

namespace qv {

// The moment a viewer last stepped to another lesson inside a player's full
// screen. Stepping replaces the player with the next lesson's, so the new one
// takes the moment to open in full screen as well. One per app: every player
// of the app shares it, and nothing outlives the app that made it.
class FullscreenStep
{
public:
    using Clock = std::chrono::steady_clock;

    void record(Clock::time_point at) { m_at = at; }
    // The recorded moment, once.
    std::optional<Clock::time_point> take() { return std::exchange(m_at, std::nullopt); }

private:
    std::optional<Clock::time_point> m_at;
};

} // namespace qv
