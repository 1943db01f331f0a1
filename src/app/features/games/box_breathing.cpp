/*
 * Maps elapsed time onto the breathing rhythm by arithmetic alone, so no state has to be kept
 * between calls.
 */
#include "features/games/box_breathing.h"

#include <algorithm>

namespace qv {

BreathAt BoxBreathing::at(qint64 elapsed)
{
    constexpr qint64 phaseMs = phaseSeconds * 1000;
    constexpr qint64 cycleMs = 4 * phaseMs;
    elapsed = std::max<qint64>(0, elapsed);
    // At 21000 ms: cycle 1, within 5000, so phase 1 (HoldIn, by the enum's order) and fraction
    // 0.25.
    const qint64 within = elapsed % cycleMs;
    return {elapsed / cycleMs, static_cast<BreathPhase>(within / phaseMs),
        double(within % phaseMs) / double(phaseMs)};
}

double BoxBreathing::scale(qint64 elapsed)
{
    const BreathAt breath = at(elapsed);
    switch (breath.phase) {
    case BreathPhase::Inhale:
        return breath.fraction;
    case BreathPhase::HoldIn:
        return 1;
    case BreathPhase::Exhale:
        return 1 - breath.fraction;
    case BreathPhase::HoldOut:
        break;
    }
    return 0;
}

} // namespace qv
