#pragma once

#include "live_test/live_test_models.h"

#include <optional>

// The timing rules of a live test, on the local clock in milliseconds since
// the epoch. A question is held back by the student's video lag, so that it
// shows when the video shows the teacher asking it, and then has its time.
namespace qv {

// The most lag sent to the server.
inline constexpr qint64 maxReportedLagMs = 30'000;
// Between the end of the test and its result.
inline constexpr qint64 resultDelayMs = 2600;

// A question's time: its own limit when above 0, else the test's time per
// question (never below 0).
qint64 liveLimitMs(const LiveQuestion &question, qint64 secondsPerQuestion);

// When a question read from a snapshot at `nowMs` runs out on this screen:
// the time left to its deadline on the backend's clock (`offsetMs` ahead of
// the local one), lengthened by the lag, within 0..limit.
qint64 snapshotQuestionEndsAt(qint64 nowMs, qint64 offsetMs, qint64 lagMs, qint64 deadlineTs, qint64 limitMs);

// The time a pushed question gets once shown. Shown at once (not `held`)
// with the server's clock known, it gets what was left when the server sent
// it, within 0..limit; a held one gets its full limit from when it shows.
qint64 shownQuestionLimitMs(qint64 limitMs, bool held, qint64 serverNow, qint64 deadlineTs);

// The time left on a question ending at `endsAt` (none: 0), never below 0
// nor, when the limit is above 0, above it.
qint64 remainingQuestionMs(std::optional<qint64> endsAt, qint64 nowMs, qint64 limitMs);

// The lag as the server takes it: within 0..30000.
qint64 reportedLagMs(qint64 lagMs);

// The wait before the `attempt`-th (from 0) try to connect and rejoin once
// the hub's own reconnect gave up: 1, 2, 4, 8, 15 s, then every 30 s.
qint64 rejoinDelayMs(int attempt);

} // namespace qv
