/*
 * Checks the time arithmetic behind a live test: a question's limit, when it ends on the local
 * clock, how much time is left, and how long to wait between attempts to reconnect. Times are
 * passed in as plain millisecond values, so no clock runs here. Deadlines are in the server's time
 * and are brought to local time through an offset.
 */
#include "live_test/live_test_rules.h"
#include "live_test/signalr_live_test_hub.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace std::chrono_literals;

namespace {

constexpr qint64 kLocalMs = 1'000'000'000'000;

TEST(LiveTestRules, QuestionTimes)
{
    LiveQuestion own;
    own.timeLimitMs = 12'000;
    LiveQuestion none;
    EXPECT_EQ(liveLimitMs(own, 30), 12'000);
    EXPECT_EQ(liveLimitMs(none, 30), 30'000);
    // A negative number of seconds gives a limit of 0, not a negative one.
    EXPECT_EQ(liveLimitMs(none, -4), 0);

    // A snapshot read at L with the server's clock S = L + offset.
    const qint64 offset = 7000;
    const qint64 serverNow = kLocalMs + offset;
    // The end is local now plus the time left plus the lag, between 0 and the limit. With 12 s
    // left and 3 s of lag it is 15 s away; with 20 s of lag the sum of 32 s is cut to 20 s. A
    // deadline 5 s past gives 0, not the 3 s of lag.
    const struct
    {
        const char *name;
        qint64 deadline;
        qint64 lag;
        qint64 endsAfter;
    } snapshots[] = {
        {"time left plus lag", serverNow + 12'000, 3000, 15'000},
        {"deadline passed", serverNow - 5000, 3000, 0},
        {"never more than the limit", serverNow + 12'000, 20'000, 20'000},
    };
    for (const auto &c : snapshots) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            snapshotQuestionEndsAt(kLocalMs, offset, c.lag, c.deadline, 20'000), kLocalMs + c.endsAfter);
    }

    // A question shown at once gets the time left, 9000 - 1000 = 8000, within 0 and the limit. A
    // server time of 0 means its clock is not known, and then the deadline is ignored.
    const struct
    {
        const char *name;
        bool held;
        qint64 serverNow;
        qint64 deadline;
        qint64 limit;
    } shown[] = {
        {"shown at once: what was left", false, 1000, 9000, 8000},
        {"shown at once, deadline beyond the limit", false, 1000, 90'000, 20'000},
        {"shown at once, deadline already past", false, 1000, 500, 0},
        {"shown at once without the server's clock", false, 0, 9000, 20'000},
        {"held: the full limit", true, 1000, 9000, 20'000},
    };
    for (const auto &c : shown) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shownQuestionLimitMs(20'000, c.held, c.serverNow, c.deadline), c.limit);
    }

    // No end time counts as nothing left.
    EXPECT_EQ(remainingQuestionMs(std::nullopt, kLocalMs, 20'000), 0);
    EXPECT_EQ(remainingQuestionMs(kLocalMs + 5000, kLocalMs, 20'000), 5000);
    EXPECT_EQ(remainingQuestionMs(kLocalMs - 5000, kLocalMs, 20'000), 0);
    EXPECT_EQ(remainingQuestionMs(kLocalMs + 50'000, kLocalMs, 20'000), 20'000);
    // A limit of 0 means no cap here, so the 50 s pass through whole.
    EXPECT_EQ(remainingQuestionMs(kLocalMs + 50'000, kLocalMs, 0), 50'000);
}

TEST(LiveTestRules, LagsAndWaits)
{
    // A reported lag is kept between 0 and 30 s.
    EXPECT_EQ(reportedLagMs(45'000), 30'000);
    EXPECT_EQ(reportedLagMs(-5), 0);
    EXPECT_EQ(reportedLagMs(1234), 1234);

    // The hub's own reconnect: seven attempts over about a minute.
    EXPECT_EQ(SignalrLiveTestHub::defaultReconnectDelays(),
        (QList<std::chrono::milliseconds>{0ms, 1s, 2s, 4s, 8s, 15s, 30s}));
    // Then the controller's, which does not give up.
    QList<qint64> waits;
    // The wait doubles from 1 s to 8 s, then goes to 15 s and stays at 30 s for the later
    // attempts.
    for (int attempt = 0; attempt < 8; ++attempt)
        waits.append(rejoinDelayMs(attempt));
    EXPECT_EQ(waits, (QList<qint64>{1000, 2000, 4000, 8000, 15'000, 30'000, 30'000, 30'000}));
}

} // namespace
