/*
 * Checks that the page after the last banner is the first again, and that a single banner follows
 * itself.
 */
#include "features/home/home_banners_rules.h"

#include <gtest/gtest.h>

using namespace qv::home;

TEST(HomeBannersRules, NextPageWrapsFromTheLastToTheFirst)
{
    const struct
    {
        int current;
        int count;
        int next;
    } cases[] = {{0, 3, 1}, {2, 3, 0}, {0, 1, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(nextBannerPage(c.current, c.count), c.next) << c.current << " of " << c.count;
}
