/*
 * Drives feed controllers over loopback answers and checks which shorts they show, which page
 * plays and when more are requested. The constructor queues a first page of ten shorts out of
 * fourteen; openFeed then builds a controller on the fixture's shared shorts, sound and lifecycle.
 * Because that state outlives a controller, a second one finds the feed already loaded and the
 * sound choice already made. A test that reads pages from a first load calls settle beforehand,
 * and replacement answers must be set before the refresh or page change that fetches them.
 */
#include "data/data_providers.h"
#include "features/shorts/my_shorts_controller.h"
#include "features/shorts/short_ids_model.h"
#include "features/shorts/shorts_feed_controller.h"
#include "features/shorts/shorts_sound.h"
#include "routing/route_table.h"
#include "session/app_lifecycle.h"

#include "../services/services_fixture.h"
#include "shorts_fixture.h"

#include <QSignalSpy>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace shortsfixture;

namespace {

using ShortsView = ShortsFeedController::View;

// Counts in `asked` run through a whole test, so expectations on them cover every controller
// opened so far.
class ShortsFeedControllerTest : public ServicesTest
{
protected:
    // Ten of fourteen held leaves a further page to ask for. The unwatched count of 6 is given by
    // the answer, not counted from the items.
    ShortsFeedControllerTest()
    {
        answer(feedField, pageJson(numberedIds(1, 10), 14, 6, QStringLiteral("Apex")));
    }

    // A feed screen as the route makes it; the feed itself is kept across
    // screens, as in the app.
    std::unique_ptr<ShortsFeedController> openFeed(
        const QString &shortId = {}, ShortsSound *runSound = nullptr)
    {
        // The id goes in before use(), so the controller already knows its short when it receives
        // its sources.
        auto feed = std::make_unique<ShortsFeedController>();
        feed->setShortId(shortId);
        feed->use({
            .shorts = &shorts,
            .sound = runSound ? runSound : &sound,
            .lifecycle = &lifecycle,
            .api = [this] { return active; },
            .coachingLabel = [] { return QStringLiteral("Active coaching"); },
        });
        return feed;
    }
    static void settle(ShortsFeedController &feed)
    {
        // A timeout is not reported here; it shows in the caller's next expectation, with the view
        // still Loading.
        qvtest::eventually([&] { return feed.view() != ShortsView::Loading; });
    }

    const QString feedField = QStringLiteral("Quorvel_tutorMyShorts");
    const QString leadField = QStringLiteral("Quorvel_tutorMyShort");
    std::shared_ptr<StudyApi> active = api();
    // `shorts` is built from `data`, so `data` has to be declared first. Both reach the backend
    // through a lambda that reads `active` when called.
    DataProviders data{[this] { return active; }};
    MyShortsController shorts{data, [this] { return active; }};
    ShortsSound sound;
    AppLifecycle lifecycle;
};

} // namespace

TEST_F(ShortsFeedControllerTest, ALinkedShortNotHeldLeadsTheFeedOnceAndAHeldOneOpensOnItsPage)
{
    // "old" is not among s1 to s10, so it has to be fetched by itself and is put in front of the
    // feed.
    answer(leadField, shortJson(QStringLiteral("old")));
    auto linked = openFeed(QStringLiteral("old"));
    settle(*linked);
    ASSERT_EQ(linked->view(), ShortsView::Pager);
    EXPECT_EQ(linked->pages()->ids().mid(0, 3), QStringList({u"old"_s, u"s1"_s, u"s2"_s}));
    EXPECT_EQ(linked->startIndex(), 0);
    EXPECT_EQ(asked.value(leadField), 1);
    EXPECT_EQ(linked->authorOf(*linked->shortById(QStringLiteral("old"))), QStringLiteral("Apex"));

    // Asked again, the feed now holds the lead: it stays first, once.
    answer(feedField, pageJson(QStringList{u"s1"_s, u"old"_s, u"s2"_s}, 3, 0));
    // The refreshed feed holds "old" at index 1. Following the feed's order would move it there,
    // and simply prepending the lead would show it twice.
    data.myShorts().refresh();
    qvtest::eventually([&] { return !data.myShorts().loading(); });
    EXPECT_EQ(linked->pages()->ids(), QStringList({u"old"_s, u"s1"_s, u"s2"_s}));
    EXPECT_EQ(asked.value(leadField), 1);

    // No settle here: the feed is held from the first controller, so the page is known at once. In
    // s1, old, s2 the short "s2" has index 2.
    auto held = openFeed(QStringLiteral("s2"));
    EXPECT_EQ(held->view(), ShortsView::Pager);
    EXPECT_EQ(held->startIndex(), 2);
    EXPECT_EQ(held->activeIndex(), 2);
    EXPECT_EQ(asked.value(leadField), 1);
}

TEST_F(ShortsFeedControllerTest, AFailedLeadShowsTheFeedOrWithNothingHeldItsErrorWithoutRetry)
{
    // The lead's failure must not hide a feed that has shorts; the pager then starts with s1 as if
    // no short had been linked.
    answers.insert(leadField, Answer::graphqlError(QStringLiteral("This short was removed.")));
    auto withFeed = openFeed(QStringLiteral("gone"));
    settle(*withFeed);
    EXPECT_EQ(withFeed->view(), ShortsView::Pager);
    EXPECT_EQ(withFeed->pages()->ids().first(), QStringLiteral("s1"));

    answer(feedField, pageJson({}, 0, 0));
    data.myShorts().refresh();
    qvtest::eventually([&] { return !data.myShorts().loading(); });
    // With nothing held, the lead's own error is what remains to show. The same empty feed opened
    // without an id is Empty instead.
    auto alone = openFeed(QStringLiteral("gone"));
    settle(*alone);
    EXPECT_EQ(alone->view(), ShortsView::LeadFailed);
    EXPECT_EQ(alone->error().message(), QStringLiteral("This short was removed."));
    EXPECT_EQ(openFeed()->view(), ShortsView::Empty);
}

TEST_F(ShortsFeedControllerTest, TheFirstFeedIsMutedAndTheSoundChoiceLastsTheRunOnly)
{
    auto first = openFeed();
    EXPECT_TRUE(first->muted());
    QSignalSpy mutedChanged(first.get(), &ShortFeedLink::mutedChanged);
    first->toggleSound();
    EXPECT_FALSE(first->muted());
    EXPECT_EQ(mutedChanged.size(), 1);
    // The controller goes away while the fixture's ShortsSound stays, which shows that the choice
    // is kept there and not in the controller.
    first.reset();

    EXPECT_FALSE(openFeed()->muted()); // later in the same run

    ShortsSound nextRun; // a restart: a new choice, off
    EXPECT_TRUE(openFeed({}, &nextRun)->muted());
}

TEST_F(ShortsFeedControllerTest, OnlyTheCurrentPagePlaysAndOnlyWhileTheAppIsInFront)
{
    auto feed = openFeed();
    settle(*feed);
    EXPECT_EQ(feed->activeIndex(), 0);
    feed->pageShown(1);
    EXPECT_EQ(feed->activeIndex(), 1);
    lifecycle.setState(AppLifecycle::State::Inactive);
    // An active index of -1 means that no page plays. The shown page is remembered separately, so
    // Resumed brings back 1 and not 0.
    EXPECT_EQ(feed->activeIndex(), -1);
    lifecycle.setState(AppLifecycle::State::Hidden);
    EXPECT_EQ(feed->activeIndex(), -1);
    lifecycle.setState(AppLifecycle::State::Resumed);
    EXPECT_EQ(feed->activeIndex(), 1);
}

TEST_F(ShortsFeedControllerTest, TheThirdPageFromTheEndAsksForMoreAndAChangedShortShowsAtOnce)
{
    auto feed = openFeed();
    settle(*feed);
    // The second page brings s11 to s14 and lowers the unwatched count from 6 to 5, the number the
    // last expectation starts from.
    answer(feedField, pageJson(numberedIds(11, 4), 14, 5));
    // With ten shorts held, index 6 is fourth from the end and asks for nothing; index 7 is the
    // third and starts the request.
    feed->pageShown(6);
    EXPECT_FALSE(shorts.busy());
    feed->pageShown(7);
    EXPECT_TRUE(shorts.busy());
    feed->pageShown(8); // the page is still on its way: no second ask
    ASSERT_TRUE(qvtest::eventually([&] { return feed->pages()->count() == 14; }));
    // One request for the first page and one for the second; a repeated ask at index 8 would make
    // it 3.
    EXPECT_EQ(asked.value(feedField), 2);
    EXPECT_EQ(feed->currentIndex(), 8);

    QSignalSpy shortsChanged(feed.get(), &ShortFeedLink::shortsChanged);
    // s3 turns from unwatched to watched, so the count goes from 5 to 4 with no new request.
    feed->changed(feed->shortById(QStringLiteral("s3"))->copyWith({.likes = 4, .watched = true}));
    EXPECT_GE(shortsChanged.size(), 1);
    EXPECT_EQ(feed->shortById(QStringLiteral("s3"))->likes, 4);
    EXPECT_EQ(data.myShorts().value()->value().unwatched, 4);
}

TEST_F(ShortsFeedControllerTest, AnIdHoldingSlashAndHashReachesItsOwnPage)
{
    // The feed also holds "a", so an id cut at the slash would open index 1. Index 2 and no lead
    // request show that the id came through whole.
    const QString odd = QStringLiteral("a/b#c");
    answer(feedField, pageJson(QStringList{u"s1"_s, u"a"_s, odd}, 3, 3));
    const std::optional<RouteMatch> match
        = matchRoute(pathFor(QStringLiteral("/shorts/:shortId"), {{QStringLiteral("shortId"), odd}}));
    ASSERT_TRUE(match);
    EXPECT_EQ(match->route.page, QStringLiteral("ShortsFeedScreen"));
    auto feed = openFeed(match->param(QStringLiteral("shortId")));
    settle(*feed);
    EXPECT_EQ(feed->startIndex(), 2);
    EXPECT_EQ(feed->pages()->ids().at(2), odd);
    EXPECT_EQ(asked.value(leadField), 0);
}
