/*
 * Steps one splash timeline forward through set moments and checks its layers at each, up to the
 * end at 2300, where later times are held.
 */
#include "widgets/brand_splash_timeline.h"

#include <gtest/gtest.h>

namespace {

TEST(BrandSplashTimeline, LayersAreInPlaceAtTheirMoments)
{
    qv::BrandSplashTimeline timeline;
    EXPECT_EQ(timeline.firstWordmark(), 0);
    EXPECT_NEAR(timeline.barEdge(), 766.0 / 1400, 1e-9);
    EXPECT_EQ(timeline.fadeOut(), 0);

    timeline.setElapsed(600);
    EXPECT_EQ(timeline.firstWordmark(), 1);
    EXPECT_EQ(timeline.secondWordmark(), 1);
    timeline.setElapsed(860);
    EXPECT_NEAR(timeline.barEdge(), 0.79, 1e-9);
    timeline.setElapsed(1000);
    // The cap overshoots its place before it settles.
    EXPECT_GT(timeline.cap(), 1);
    timeline.setElapsed(1240);
    EXPECT_EQ(timeline.cap(), 1);
    timeline.setElapsed(1500);
    EXPECT_EQ(timeline.byLine(), 1);
    timeline.setElapsed(1950);
    EXPECT_EQ(timeline.fadeOut(), 0);
    timeline.setElapsed(2125);
    // 2125 is halfway from 1950, where the fade is still 0, to the end at 2300; less than half
    // faded there means a slow start.
    EXPECT_GT(timeline.fadeOut(), 0);
    EXPECT_LT(timeline.fadeOut(), 0.5);
    timeline.setElapsed(5000);
    EXPECT_EQ(timeline.elapsed(), 2300);
    EXPECT_EQ(timeline.fadeOut(), 1);
}

} // namespace
