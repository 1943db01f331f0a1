/*
 * Runs the news feed controller against a fixture server: a test sets the answer for one GraphQL
 * field, awaits the controller's coroutines, then compares the held page and the skip values that
 * were sent. The first page has to be loaded, or put into the shared state by hand, before held()
 * is used. Each further answer is set before the loadMore() that will fetch it. The last test
 * needs no server and checks the rule that picks the attachment icons of a post.
 */
#include "../services/services_fixture.h"

#include "data/data_providers.h"
#include "features/news/my_news_controller.h"
#include "features/news/news_feed_rules.h"

#include <QJsonArray>

using namespace qv;
using qvtest::awaitTask;
using namespace Qt::StringLiterals;

namespace {

QJsonObject newsFeedPost(const QString &id, bool read = true)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("title"), QStringLiteral("Post ") + id},
        {QStringLiteral("read"), read}};
}

// `count` posts "<first>" on, the page's totals as given.
QJsonObject newsFeedPage(int first, int count, int total, int unread = 0)
{
    // Ids run on from `first`: (20, 20, 45) gives "20" to "39". The totals are passed through and
    // need not match the items, so a test can tell the server's counts from counted ones.
    QJsonArray items;
    for (int i = first; i < first + count; ++i)
        items.append(newsFeedPost(QString::number(i)));
    return {{QStringLiteral("items"), items}, {QStringLiteral("total"), total},
        {QStringLiteral("unread"), unread}};
}

QStringList newsFeedIds(const NewsPage &page)
{
    QStringList ids;
    for (const NewsPost &post : page.items)
        ids.append(post.id);
    return ids;
}

class NewsFeedControllerTest : public ServicesTest
{
protected:
    static inline const QString kField = QStringLiteral("Quorvel_tutorMyNews");

    // The feed holding the first page.
    NewsPage loaded(const QJsonObject &firstPage)
    {
        answer(kField, firstPage);
        // The result is dereferenced unchecked, so the answer must be a real feed; the test
        // without a feed awaits get() itself.
        return *awaitTask(news.state().get());
    }
    // The first star takes the state's value, the second the page inside it. Both must exist.
    NewsPage held() { return **news.state().value(); }
    QList<qint64> skipsSent() const
    {
        // Skips come in the order of the requests, so comparing the list also proves how many were
        // sent. A missing skip would read as 0.
        QList<qint64> skips;
        for (const FixtureServer::Request &request : sent(kField))
            skips.append(request.json().value(u"variables").toObject().value(u"skip").toInteger());
        return skips;
    }

    // Declaration order matters: the lambdas below read `active`, and `news` is built on `data`,
    // so it must come last and be destroyed first.
    std::shared_ptr<StudyApi> active = api();
    DataProviders data{[this] { return active; }};
    MyNewsController news{data, [this] { return active; }};
};

TEST_F(NewsFeedControllerTest, AFurtherPageIsAskedOnceAtATimeAndNotPastTheTotal)
{
    loaded(newsFeedPage(0, 20, 45));
    EXPECT_TRUE(news::hasMore(held()));

    answer(kField, newsFeedPage(20, 20, 45));
    // A QCoro task starts running when it is called, so the controller is busy before anything is
    // awaited. Keeping the task open leaves room for a second call.
    QCoro::Task<> first = news.loadMore();
    EXPECT_TRUE(news.busy());
    awaitTask(news.loadMore()); // a second scroll meanwhile asks nothing
    awaitTask(std::move(first));
    EXPECT_FALSE(news.busy());
    EXPECT_EQ(skipsSent(), (QList<qint64>{0, 20}));
    EXPECT_EQ(held().items.size(), 40);

    answer(kField, newsFeedPage(40, 5, 45));
    awaitTask(news.loadMore());
    ASSERT_EQ(held().items.size(), 45);
    EXPECT_FALSE(news::hasMore(held())); // no "Load more"
    // With 45 of 45 held the call ends without a request, so the skips stop at 40.
    awaitTask(news.loadMore());
    EXPECT_EQ(skipsSent(), (QList<qint64>{0, 20, 40}));
}

TEST_F(NewsFeedControllerTest, APageAppendsOnlyPostsNotHeldAndTakesItsCounts)
{
    loaded(newsFeedPage(0, 3, 10, 4));
    // Held are 0 to 2 and the page brings 2 to 4, so only 3 and 4 are added. The totals 12 and 1
    // replace 10 and 4.
    answer(kField, newsFeedPage(2, 3, 12, 1)); // repeats post 2
    awaitTask(news.loadMore());
    EXPECT_EQ(newsFeedIds(held()), (QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(held().total, 12);
    EXPECT_EQ(held().unread, 1);
}

TEST_F(NewsFeedControllerTest, AFailedPageKeepsTheFeedAndTheNextTriggerAsksAgain)
{
    loaded(newsFeedPage(0, 20, 45));
    answers.insert(kField, Answer::close());
    EXPECT_THROW(awaitTask(news.loadMore()), std::exception);
    // Busy has to fall on the failing path too, or the retry below would be taken for a second
    // call and ask nothing.
    EXPECT_FALSE(news.busy());
    EXPECT_EQ(held().items.size(), 20);

    answer(kField, newsFeedPage(20, 20, 45));
    awaitTask(news.loadMore());
    EXPECT_EQ(held().items.size(), 40);
}

TEST_F(NewsFeedControllerTest, NothingIsAskedWithoutAFeed)
{
    // An older backend: no news.
    answers.insert(
        kField, Answer::graphqlError(u"Cannot query field \"Quorvel_tutorMyNews\": it does not exist."_s));
    // The unknown field gives an empty feed and no exception. loadMore() then has nothing to
    // continue, so the first request stays the only one.
    EXPECT_FALSE(awaitTask(news.state().get()).has_value());
    awaitTask(news.loadMore());
    EXPECT_EQ(skipsSent(), (QList<qint64>{0}));
}

TEST_F(NewsFeedControllerTest, APostChangedWhileAPageIsAskedKeepsItsChange)
{
    loaded(newsFeedPage(0, 20, 45));
    answer(kField, newsFeedPage(20, 20, 45));
    QCoro::Task<> more = news.loadMore();
    // The change lands between request and answer. The page must therefore be appended to the feed
    // as it stands on arrival, not to a copy taken when asking.
    news.changed(held().items[3].copyWith({.liked = true, .likes = 7}));
    awaitTask(std::move(more));
    EXPECT_EQ(held().items.size(), 40);
    EXPECT_TRUE(held().items[3].liked);
    EXPECT_EQ(news.postById(QStringLiteral("3"))->likes, 7);
}

TEST_F(NewsFeedControllerTest, ChangedPutsThePostInPlaceAndCountsAnUnreadOneOnce)
{
    struct Case
    {
        const char *name;
        bool heldRead;
        bool changedRead;
        qint64 unread;
        qint64 expected;
    };
    // The count drops only when the held post was unread and the changed one is read: 3 becomes 2,
    // while 0 stays 0.
    const Case cases[] = {
        {"an unread post turns read", false, true, 3, 2},
        {"already read", true, true, 3, 3},
        {"stays unread", false, false, 3, 3},
        {"never below 0", false, true, 0, 0},
    };
    for (const Case &one : cases) {
        SCOPED_TRACE(one.name);
        NewsPage page{.items = {}, .total = 2, .unread = one.unread};
        for (const char *id : {"a", "b"})
            page.items.append(NewsPost::fromJson(newsFeedPost(QLatin1String(id), one.heldRead)));
        // Writes the page into the state the controller reads, so each case starts afresh without
        // a request.
        data.myNews().setValue(page);
        news.changed(page.items[1].copyWith({.comments = 5, .read = one.changedRead}));
        EXPECT_EQ(held().unread, one.expected);
        EXPECT_EQ(newsFeedIds(held()), (QStringList{u"a"_s, u"b"_s}));
        EXPECT_EQ(held().items[1].comments, 5);
        EXPECT_EQ(held().total, 2);
    }

    // A post the feed does not hold changes nothing.
    news.changed(NewsPost::fromJson(newsFeedPost(QStringLiteral("z"), true)));
    EXPECT_EQ(newsFeedIds(held()), (QStringList{u"a"_s, u"b"_s}));
}

TEST(NewsFeedRulesTest, KindIconsComeOncePerKindInFirstOrderWithoutPhotos)
{
    const auto postWith = [](std::initializer_list<const char *> kinds) {
        QJsonArray attachments;
        int n = 0;
        for (const char *kind : kinds) {
            attachments.append(QJsonObject{
                {QStringLiteral("id"), QString::number(n++)}, {QStringLiteral("kind"), QLatin1String(kind)}});
        }
        return NewsPost::fromJson(
            {{QStringLiteral("id"), QStringLiteral("p")}, {QStringLiteral("attachments"), attachments}});
    };
    EXPECT_TRUE(news::attachmentKinds(postWith({"PHOTO", "PHOTO"})).isEmpty());
    // The photo is dropped and the second video folds into the first, leaving three kinds in order
    // of first appearance.
    EXPECT_EQ(news::attachmentKinds(postWith({"PHOTO", "VIDEO", "LINK", "VIDEO", "DOCUMENT"})),
        (QList<MediaKind>{MediaKind::Video, MediaKind::Link, MediaKind::Document}));
}

} // namespace
