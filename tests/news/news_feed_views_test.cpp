/*
 * Drives the news screens through the running app: a test sets the server's answers, starts the
 * app signed in on a route, waits until named items turn up, then taps, scrolls or reads their
 * properties. Item names carry the post's id, which is how a single card is addressed. Answers
 * must be in place before start() or before the action that fetches them. Since loading is
 * asynchronous, a check that something is absent comes after a wait for something that must be
 * present.
 */
#include "../home/home_fixture.h"

#include "features/news/my_news_controller.h"

using namespace qv;
using namespace Qt::StringLiterals;
using qvtest::isoIn;

namespace {

// A post as the backend writes it; `ago` seconds old, no date when negative.
QJsonObject newsViewsPost(const QString &id, bool read, qint64 ago = 3600, QJsonObject extra = {})
{
    // `extra` is a copy, so the caller's object stays as it was. The fixed keys are inserted last
    // and win over equal keys in it.
    extra.insert(u"id"_s, id);
    extra.insert(u"title"_s, u"Post "_s + id);
    extra.insert(u"read"_s, read);
    if (ago >= 0)
        extra.insert(u"publishedAt"_s, isoIn(-ago));
    return extra;
}

QJsonObject newsViewsPage(const QJsonArray &items, int total, int unread = 0)
{
    // The totals are independent of the items, so 20 posts can stand for the first page of 45.
    return {{u"items"_s, items}, {u"total"_s, total}, {u"unread"_s, unread}};
}

// Posts "<first>" on, all read.
QJsonArray newsViewsPosts(int first, int count)
{
    QJsonArray items;
    for (int i = first; i < first + count; ++i)
        items.append(newsViewsPost(u"p"_s + QString::number(i), true));
    return items;
}

} // namespace

class NewsFeedViewsTest : public HomeViewsTest
{
protected:
    static inline const QString kNews = u"Quorvel_tutorMyNews"_s;

    QList<qint64> newsSkipsSent() const
    {
        QList<qint64> skips;
        for (const FixtureServer::Request &request : sent(kNews))
            skips.append(request.json().value(u"variables").toObject().value(u"skip").toInteger());
        return skips;
    }
    void scrollToEnd(const QString &list)
    {
        QQuickItem *flickable = find(list);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(flickable);
        // The layout has to be settled first, or contentHeight may still be that of the shorter
        // list.
        qvtest::layOutNow(*view);
        // The end position is the content height less the visible height: 2000 in a window of 800
        // gives 1200. A list shorter than its window stays at 0.
        flickable->setProperty("contentY",
            std::max(
                0.0, flickable->property("contentHeight").toReal() - flickable->property("height").toReal()));
    }
};

TEST_F(NewsFeedViewsTest, TheFeedAsksTheNextPageNearItsEndOnceAndNonePastTheTotal)
{
    answer(kNews, newsViewsPage(newsViewsPosts(0, 20), 45));
    start({qvtest::signIn(u"ABC123"_s)}, u"/news"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"news-p19"_s) && shown(u"news-more"_s); }));

    answer(kNews, newsViewsPage(newsViewsPosts(20, 20), 45));
    scrollToEnd(u"news-list"_s);
    // No event loop runs on purpose between the two scrolls, so the page is still outstanding. The
    // skips {0, 20} show that it was asked for once.
    scrollToEnd(u"news-list"_s); // a second scroll while the page is asked for
    ASSERT_TRUE(qvtest::eventually([&] { return find(u"news-p39"_s) != nullptr; }));
    EXPECT_EQ(newsSkipsSent(), (QList<qint64>{0, 20}));

    answer(kNews, newsViewsPage(newsViewsPosts(40, 5), 45));
    // The button asks for the next page just as scrolling does, here with skip 40.
    tap(u"news-more"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return find(u"news-p44"_s) != nullptr; }));
    EXPECT_FALSE(shown(u"news-more"_s));
    scrollToEnd(u"news-list"_s);
    // Gives a wrongly started request the chance to go out before the skips are compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(newsSkipsSent(), (QList<qint64>{0, 20, 40}));
}

TEST_F(NewsFeedViewsTest, ACardShowsItsStateAndOpensItsOwnPost)
{
    // The first id holds a slash and a hash, which would split or cut a route if they were not
    // encoded. The third post has no date.
    answer(kNews,
        newsViewsPage(QJsonArray{newsViewsPost(u"a/b#c"_s, false, 3600, {{u"pinned"_s, true}}),
                          newsViewsPost(u"read"_s, true), newsViewsPost(u"undated"_s, true, -1)},
            3, 1));
    start({qvtest::signIn(u"ABC123"_s)}, u"/news"_s, {360, 780}, false);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"news-undated"_s); }));
    EXPECT_TRUE(shown(u"news-unread-a/b#c"_s));
    EXPECT_FALSE(shown(u"news-unread-read"_s));
    // Each card has its own "news-when", so the search starts from the card and not from the
    // window.
    const auto when = [&](const QString &id) {
        return qvtest::findShownItem(find(u"news-"_s + id), u"news-when"_s)->property("text").toString();
    };
    EXPECT_EQ(when(u"read"_s), u"1 h ago"_s);
    EXPECT_EQ(when(u"undated"_s), QString());

    tap(u"news-a/b#c"_s);
    // The slash becomes %2F and the hash %23, which keeps the id one path segment.
    EXPECT_EQ(app->router()->location(), u"/news/a%2Fb%23c"_s);
}

TEST_F(NewsFeedViewsTest, AnEmptyFeedSaysSoAndTheTodaySectionTakesNoRoom)
{
    answer(kNews, newsViewsPage({}, 0));
    start({qvtest::signIn(u"ABC123"_s)}, u"/news"_s, {360, 780}, false);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"news-empty"_s); }));
    EXPECT_FALSE(shown(u"news-more"_s));
    app->router()->go(u"/"_s);
    // Waiting for the page matters: before it is ready the section would be missing anyway and the
    // check would prove nothing.
    ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/"_s); }));
    EXPECT_FALSE(shown(u"home-news"_s));
}

TEST_F(NewsFeedViewsTest, TodayShowsTheLatestThreeAndTheUnreadCountFollowsAReadPost)
{
    QJsonArray items;
    // p0 and p1 are unread, which agrees with the unread total of 2.
    for (int i = 0; i < 5; ++i)
        items.append(newsViewsPost(u"p"_s + QString::number(i), i >= 2));
    answer(kNews, newsViewsPage(items, 5, 2));
    start({qvtest::signIn(u"ABC123"_s)}, u"/"_s, {360, 780}, false);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"home-news"_s); }));
    EXPECT_TRUE(find(u"news-p2"_s));
    EXPECT_FALSE(find(u"news-p3"_s));
    QQuickItem *pill = find(u"home-news-unread"_s);
    ASSERT_TRUE(pill);
    EXPECT_EQ(pill->property("label").toString(), u"2 new"_s);

    MyNewsController &news = app->services().myNews();
    // The app's own controller is changed, so the section must follow without a new request: 2
    // less the post just read is 1.
    news.changed(news.postById(u"p0"_s)->copyWith({.read = true}));
    EXPECT_EQ(pill->property("label").toString(), u"1 new"_s);
    EXPECT_FALSE(shown(u"news-unread-p0"_s));

    tap(u"home-news-all"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/news"_s); }));
}

TEST_F(NewsFeedViewsTest, TheDesktopPaneShowsFourPostsAndFivePlanEntries)
{
    QJsonArray items;
    for (int i = 0; i < 5; ++i)
        items.append(newsViewsPost(u"p"_s + QString::number(i), i > 0, i == 0 ? -1 : 3600));
    answer(kNews, newsViewsPage(items, 5, 1));
    // The holiday has no topic. It must neither be shown nor use up one of the five places.
    QJsonArray plan{
        QJsonObject{{u"courseId"_s, u"c/1"_s}, {u"entryId"_s, u"off"_s}, {u"kind"_s, u"HOLIDAY"_s}}};
    // Entries e0 to e5 make six, so e4 is the fifth and last shown; e0 is done and still counts.
    for (int i = 0; i < 6; ++i) {
        plan.append(QJsonObject{{u"courseId"_s, u"c/1"_s}, {u"entryId"_s, u"e"_s + QString::number(i)},
            {u"topic"_s, u"Topic "_s + QString::number(i)}, {u"done"_s, i == 0}});
    }
    answer(u"Quorvel_tutorMyTodayPlan"_s, plan);
    start({qvtest::signIn(u"ABC123"_s)}, u"/"_s, {1280, 800});
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"home-news"_s) && shown(u"today-plan"_s); }));
    // Searching inside the side pane keeps an item of the same name elsewhere in the window from
    // satisfying the checks.
    QQuickItem *side = find(u"today-side"_s);
    EXPECT_TRUE(qvtest::findShownItem(side, u"news-p3"_s));
    EXPECT_FALSE(qvtest::findShownItem(side, u"news-p4"_s));
    EXPECT_TRUE(qvtest::findShownItem(side, u"today-plan-e4"_s));
    EXPECT_FALSE(qvtest::findShownItem(side, u"today-plan-e5"_s));
    EXPECT_FALSE(qvtest::findShownItem(side, u"today-plan-off"_s));

    tap(u"news-p0"_s);
    EXPECT_EQ(app->router()->location(), u"/news/p0"_s);
}
