/*
 * Runs the whole app window over loopback answers and checks how the shorts show on the Today page
 * and on the feed screen. The constructor queues the answers, start() signs in and opens a route,
 * and the tests then wait for items to appear before they read or tap them.
 */
#include "../home/home_fixture.h"

#include "shorts_fixture.h"

using namespace Qt::StringLiterals;
using namespace shortsfixture;

namespace {

// The feed screen and the Today strip in the app's window against a
// loopback backend holding "s1" to "s3" ("s2w" watched).
class ShortsFeedViewsTest : public HomeViewsTest
{
protected:
    // The unwatched count of 2 fits the ids: s1 and s3 are new, while the final "w" of "s2w" makes
    // it watched.
    ShortsFeedViewsTest()
    {
        answerList(u"Quorvel_tutorMyCourses"_s, {});
        answerList(u"Quorvel_tutorMyTests"_s, {});
        answer(u"Quorvel_tutorMyShorts"_s, pageJson({u"s1"_s, u"s2w"_s, u"s3"_s}, 3, 2));
    }
    QString propertyOf(const QString &item, const char *name) const
    {
        // A missing item reads as an empty string, so the comparison fails with a message instead
        // of a null pointer being followed.
        QQuickItem *found = find(item);
        return found ? found->property(name).toString() : QString();
    }
};

} // namespace

TEST_F(ShortsFeedViewsTest, TheStripCountsTheNewShortsAndATileOpensItsShort)
{
    start({qvtest::signIn(u"DEMO"_s, u"t"_s)}, u"/"_s, {360, 760}, false);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"home-shorts"_s); }, 10000));
    EXPECT_EQ(propertyOf(u"home-shorts-unwatched"_s, "label"), u"2 new"_s);
    EXPECT_TRUE(shown(u"home-short-new-s1"_s));
    EXPECT_FALSE(shown(u"home-short-new-s2w"_s));

    tap(u"home-short-s3"_s);
    // The route is awaited first and the short's page after it, since the page can be built later
    // than the route changes.
    ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/shorts/s3"_s); }, 10000));
    EXPECT_TRUE(qvtest::eventually([&] { return shown(u"short-s3"_s); }, 10000));
}

TEST_F(ShortsFeedViewsTest, TheSoundButtonSaysWhetherTheFeedPlaysMuted)
{
    start({qvtest::signIn(u"DEMO"_s, u"t"_s)}, u"/shorts"_s, {1280, 800});
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"shorts-feed"_s); }, 10000));
    EXPECT_EQ(propertyOf(u"shorts-sound"_s, "tooltip"), u"Sound off"_s);
    tap(u"shorts-sound"_s);
    EXPECT_EQ(propertyOf(u"shorts-sound"_s, "tooltip"), u"Sound on"_s);
}

TEST_F(ShortsFeedViewsTest, AnEmptyFeedSaysSoAndTheStripShowsNothing)
{
    // Replaces the constructor's answer, so it has to come before start(), which loads the feed.
    answer(u"Quorvel_tutorMyShorts"_s, pageJson({}, 0, 0));
    start({qvtest::signIn(u"DEMO"_s, u"t"_s)}, u"/shorts"_s, {1280, 800});
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"shorts-empty"_s); }, 10000));
    EXPECT_TRUE(qvtest::visibleTexts(find(u"shorts-empty"_s)).contains(u"No shorts yet"_s));
    app->router()->go(u"/"_s);
    // The strip's absence means something only once the Today page is ready; before that it would
    // be missing in any case.
    ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/"_s); }, 10000));
    EXPECT_FALSE(shown(u"home-shorts"_s));
}
