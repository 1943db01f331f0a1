/*
 * Works on plain millisecond values: no function here reads a clock, so the caller passes in the
 * current time. Limits are floored at 0 before they become the upper bound of std::clamp, which
 * needs its low bound not to exceed its high one.
 */
#include "live_test/live_test_rules.h"

#include <QList>

#include <algorithm>

namespace qv {

qint64 liveLimitMs(const LiveQuestion &question, qint64 secondsPerQuestion)
{
    if (question.timeLimitMs > 0)
        return question.timeLimitMs;
    return std::max<qint64>(secondsPerQuestion, 0) * 1000;
}

qint64 snapshotQuestionEndsAt(qint64 nowMs, qint64 offsetMs, qint64 lagMs, qint64 deadlineTs, qint64 limitMs)
{
    const qint64 serverNow = nowMs + offsetMs;
    // With nowMs 1000, offsetMs 200, lagMs 500, deadlineTs 6200 and limitMs 5000, 500 + 6200 -
    // 1200 = 5500 is cut to 5000, so the end is 6000.
    return nowMs + std::clamp<qint64>(lagMs + deadlineTs - serverNow, 0, std::max<qint64>(limitMs, 0));
}

qint64 shownQuestionLimitMs(qint64 limitMs, bool held, qint64 serverNow, qint64 deadlineTs)
{
    // A server time of 0 or less counts as unknown.
    if (held || serverNow <= 0)
        return limitMs;
    return std::clamp<qint64>(deadlineTs - serverNow, 0, std::max<qint64>(limitMs, 0));
}

qint64 remainingQuestionMs(std::optional<qint64> endsAt, qint64 nowMs, qint64 limitMs)
{
    if (!endsAt)
        return 0;
    const qint64 left = std::max<qint64>(*endsAt - nowMs, 0);
    return limitMs > 0 ? std::min(left, limitMs) : left;
}

qint64 reportedLagMs(qint64 lagMs)
{
    return std::clamp<qint64>(lagMs, 0, maxReportedLagMs);
}

qint64 rejoinDelayMs(int attempt)
{
    static const QList<qint64> steps{1000, 2000, 4000, 8000, 15'000, 30'000};
    // Attempt 5 and later take the last step, a negative attempt the first.
    return steps.at(std::clamp<qsizetype>(attempt, 0, steps.size() - 1));
}

} // namespace qv
