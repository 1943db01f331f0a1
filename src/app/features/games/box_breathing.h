#pragma once

#include <QtGlobal>

namespace qv {

enum class BreathPhase { Inhale, HoldIn, Exhale, HoldOut };

// Where in the breathing rhythm a moment falls.
struct BreathAt
{
    // Whole 16-second cycles already breathed.
    qint64 cycle = 0;
    BreathPhase phase = BreathPhase::Inhale;
    // How far into the phase, from 0 up to 1.
    double fraction = 0;

    bool operator==(const BreathAt &) const = default;
};

// Box breathing: in, hold, out, hold, 4 seconds each.
struct BoxBreathing
{
    static constexpr qint64 phaseSeconds = 4;

    // The rhythm at `elapsed` ms (a time before the start reads as the start).
    static BreathAt at(qint64 elapsed);
    // How full the breath is, 0 to 1: filling while breathing in, full while
    // holding, emptying while breathing out, empty while holding out.
    static double scale(qint64 elapsed);
};

} // namespace qv
