#include "fake_clock.h"
#include "live_test/live_lag_meter.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

constexpr qint64 kStartMs = qvtest::fakeClockStart.count() * 1000;

// A meter on a clock the test moves, with a screen of its own.
struct LagBench
{
    qint64 now = kStartMs;
    LiveLagMeter meter{[this] { return now; }};
    const int screen = 0;
    const int otherScreen = 0;
};

TEST(LiveLagMeter, MeasuresTheVideoAgainstTheTimeOnAir)
{
    // The class went on air at T; the local clock reads T + 600 s.
    const qint64 start = kStartMs;
    const struct
    {
        const char *name;
        qint64 positionMs;
        qint64 offsetMs;
        qint64 lag;
    } cases[] = {
        {"10 s behind, plus 4 s", 590'000, 0, 14'000},
        {"ahead of the edge clamps to 0", 620'000, 0, 0},
        {"far behind clamps to 20 s", 500'000, 0, 20'000},
        {"the backend's clock 2 s ahead", 590'000, 2000, 16'000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LagBench bench;
        bench.now = start + 600'000;
        bench.meter.videoShown(&bench.screen, start);
        bench.meter.sample(&bench.screen, c.positionMs);
        EXPECT_EQ(bench.meter.lagMs(c.offsetMs), c.lag);
    }
}

TEST(LiveLagMeter, AssumesEightSecondsWhenItCannotMeasure)
{
    const struct
    {
        const char *name;
        std::function<void(LagBench &)> script;
        qint64 lag;
    } cases[] = {
        {"no live-class screen", [](LagBench &) {}, 0},
        {"shown, no sample yet", [](LagBench &b) { b.meter.videoShown(&b.screen, kStartMs); }, 8000},
        {"no on-air time",
            [](LagBench &b) {
                b.meter.videoShown(&b.screen, std::nullopt);
                b.meter.sample(&b.screen, 1000);
            },
            8000},
        {"the last sample over 30 s old",
            [](LagBench &b) {
                b.meter.videoShown(&b.screen, kStartMs);
                b.meter.sample(&b.screen, 1000);
                b.now += 30'001;
            },
            8000},
        {"a sample 30 s old still counts",
            [](LagBench &b) {
                b.meter.videoShown(&b.screen, kStartMs);
                b.meter.sample(&b.screen, 0);
                b.now += 30'000;
            },
            4000},
        {"a negative position empties the samples",
            [](LagBench &b) {
                b.meter.videoShown(&b.screen, kStartMs);
                b.meter.sample(&b.screen, 0);
                b.meter.sample(&b.screen, -1);
            },
            8000},
        {"another screen's sample is ignored",
            [](LagBench &b) {
                b.meter.videoShown(&b.screen, kStartMs);
                b.meter.sample(&b.otherScreen, 0);
            },
            8000},
        {"another screen takes over and drops the samples",
            [](LagBench &b) {
                b.meter.videoShown(&b.screen, kStartMs);
                b.meter.sample(&b.screen, 0);
                b.meter.videoShown(&b.otherScreen, kStartMs);
            },
            8000},
        {"a new on-air time drops the samples",
            [](LagBench &b) {
                b.meter.videoShown(&b.screen, kStartMs);
                b.meter.sample(&b.screen, 0);
                b.meter.videoShown(&b.screen, kStartMs + 1);
            },
            8000},
        {"the same on-air time keeps them",
            [](LagBench &b) {
                b.meter.videoShown(&b.screen, kStartMs);
                b.meter.sample(&b.screen, 0);
                b.meter.videoShown(&b.screen, kStartMs);
            },
            4000},
        {"gone: nothing held back",
            [](LagBench &b) {
                b.meter.videoShown(&b.screen, kStartMs);
                b.meter.videoGone(&b.screen);
            },
            0},
        {"another screen going changes nothing",
            [](LagBench &b) {
                b.meter.videoShown(&b.screen, kStartMs);
                b.meter.videoGone(&b.otherScreen);
            },
            8000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LagBench bench;
        c.script(bench);
        EXPECT_EQ(bench.meter.lagMs(0), c.lag);
    }
}

// A stall or a jump moves the samples' zero; the newest five decide.
TEST(LiveLagMeter, KeepsTheFiveNewestSamples)
{
    LagBench bench;
    const qint64 start = kStartMs - 600'000;
    bench.meter.videoShown(&bench.screen, start);
    // Three samples 10 s behind, then three 5 s behind: of the five kept,
    // three say 5 s (all six would say 7.5 s).
    for (const qint64 behind : {10'000, 10'000, 10'000, 5000, 5000, 5000}) {
        bench.now += 1000;
        bench.meter.sample(&bench.screen, bench.now - start - behind);
    }
    EXPECT_EQ(bench.meter.lagMs(0), 9000);
}

TEST(LiveLagMeter, MedianAndVideoLag)
{
    const struct
    {
        QList<qint64> values;
        qint64 median;
    } medians[] = {
        {{1000, 1003}, 1002},
        {{1000, 1002, 1010}, 1002},
        {{1010, 1000, 1002}, 1002},
        {{-3, -2}, -3},
        {{7}, 7},
    };
    for (const auto &c : medians)
        EXPECT_EQ(median(c.values), c.median);

    EXPECT_EQ(videoLagMs(0, 1000, 5000), std::nullopt);
    EXPECT_EQ(videoLagMs(1000, -1, 5000), std::nullopt);
    EXPECT_EQ(videoLagMs(1000, 0, 1000), 4000);
}

} // namespace
