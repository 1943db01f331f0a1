// The boards' grid sizes and the round's frame clock on a hand-moved clock.
#include "../live_test/manual_live_clock.h"
#include "features/games/game_board_geometry.h"
#include "features/games/game_frame_clock.h"
#include "live_test/live_test_clock.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace std::chrono_literals;

namespace {

TEST(GameBoardGeometry, SchulteCellsFillTheSmallerSide)
{
    const struct
    {
        double width, height;
        qint64 size;
        // A table of five loses 24 of the smaller side and a table of one loses nothing, which
        // fits a gap of 6 between neighbours: (400 - 4 * 6) / 5 = 75.2. Size 0 gives 0 instead of
        // a division by zero, and 10 - 24 gives 0 instead of a negative side.
        double side;
    } cases[] = {
        {600, 400, 5, (400 - 24) / 5.0},
        {400, 600, 5, 75.2},
        {300, 300, 1, 300},
        {600, 400, 0, 0},
        {10, 10, 5, 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(schulteCellSide(c.width, c.height, c.size), c.side) << c.width << "x" << c.height;
    EXPECT_NEAR(schulteCellSide(600, 400, 5), 75.2, 1e-9);
}

TEST(GameBoardGeometry, MemoryCardsFitTheRowsTheyNeed)
{
    const struct
    {
        double width, height;
        qint64 cols, cards;
        double side;
        // Follows from the side, not from cols. In the low case the side is 184 / 3, about 61.3;
        // with gaps of 8, 1008 / 69.3 is about 14.5, so 14 fit.
        int perRow;
    } cases[] = {
        // Twelve cards in four columns: the width limits, rows of four.
        {4 * 100 + 24, 1000, 4, 12, 100, 4},
        // Wide and low: the height limits, and rows hold more than four.
        {1000, 200, 4, 12, (200 - 16) / 3.0, 14},
        {300, 300, 3, 0, (300 - 16) / 3.0, 3},
    };
    for (const auto &c : cases) {
        // The computed side is passed on to memoryCardsPerRow. In the last case exactly three
        // cards fill the width, so a side rounded up even slightly would leave room for two.
        const double side = memoryCardSide(c.width, c.height, c.cols, c.cards);
        EXPECT_DOUBLE_EQ(side, c.side) << c.width << "x" << c.height;
        EXPECT_EQ(memoryCardsPerRow(c.width, side), c.perRow) << c.width << "x" << c.height;
    }
}

TEST(GameFrameClock, TicksCountsAndFiresOnItsSource)
{
    qvtest::ManualLiveClock source;
    // The source already stands at 5000 ms, so the 0 read below shows that the clock counts from
    // its own start.
    source.advance(5000ms);
    GameFrameClock clock(source);
    QList<qint64> frames;
    QObject::connect(&clock, &GameFrameClock::frame, &clock, [&](qint64 at) { frames.append(at); });
    QList<qint64> fired;
    const auto timer = clock.makeTimer([&] { fired.append(clock.elapsedMs()); });
    EXPECT_EQ(clock.elapsedMs(), 0);
    clock.start();
    timer->start(40ms);
    source.advance(50ms);
    // Frames come every 16 ms and carry their own due time, even though the source moved 50 ms in
    // one step; the timer likewise reads 40 and not 50.
    EXPECT_EQ(frames, (QList<qint64>{16, 32, 48}));
    EXPECT_EQ(fired, (QList<qint64>{40}));
    clock.stop();
    source.advance(100ms);
    EXPECT_EQ(clock.elapsedMs(), 50) << "stands where it stopped";
    EXPECT_EQ(frames.size(), 3);
}

TEST(GameFrameClock, HeldItMovesOnlyWhenStepped)
{
    qvtest::ManualLiveClock source;
    GameFrameClock clock(source);
    int frames = 0;
    QObject::connect(&clock, &GameFrameClock::frame, &clock, [&] { ++frames; });
    bool fired = false;
    const auto timer = clock.makeTimer([&] { fired = true; });
    clock.start();
    source.advance(32ms);
    EXPECT_EQ(frames, 2);
    // Started at 32 ms, so it is due at 132.
    timer->start(100ms);
    clock.hold();
    source.advance(10'000ms);
    EXPECT_EQ(clock.elapsedMs(), 32);
    EXPECT_EQ(frames, 2);
    EXPECT_FALSE(fired);
    // A held clock moves by hand and still delivers what falls due on the way: six frames, from 48
    // to 128, and the timer at 132.
    clock.advance(100ms);
    EXPECT_EQ(clock.elapsedMs(), 132);
    EXPECT_EQ(frames, 8);
    EXPECT_TRUE(fired);
    clock.holdAt(1000ms);
    EXPECT_EQ(clock.elapsedMs(), 1000);
    clock.holdAt(500ms);
    EXPECT_EQ(clock.elapsedMs(), 1000) << "never back";
}

} // namespace
