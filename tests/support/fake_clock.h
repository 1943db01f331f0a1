#pragma once

#include <QDateTime>
#include <QTimeZone>

#include <chrono>

namespace qvtest {

// Where every fake clock of the tests starts: 10^9 s. No real steady clock
// (time since boot) gets there, and as a date it is September 2001, far from
// any day a test runs on, so a test that reads real time where it should read
// its fake clock fails on every machine, not only on a freshly booted one.
inline constexpr std::chrono::seconds fakeClockStart{1'000'000'000};

inline std::chrono::steady_clock::time_point fakeSteadyStart()
{
    return std::chrono::steady_clock::time_point(fakeClockStart);
}

inline QDateTime fakeDateStart()
{
    return QDateTime::fromSecsSinceEpoch(fakeClockStart.count(), QTimeZone::utc());
}

} // namespace qvtest
