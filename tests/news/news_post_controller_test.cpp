/*
 * Checks how a single news post is fetched, marked read, liked, shared and commented on, by
 * running its page controller against canned GraphQL answers. A test may replace the constructor's
 * answers, then calls open() and settled() and drives the controller from there. Results show up
 * in the controller's properties, in the number of requests by field and in the lists filled by
 * the callbacks. Replies arrive through the event loop, so a value read right after a call is the
 * local guess, and one read after a wait is the server's.
 */
#include "data/data_providers.h"
#include "features/news/news_comment_thread.h"
#include "features/news/news_post_controller.h"
#include "print_qstring.h"
#include "root_field_backend.h"

#include "eventually.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// The two attachments cover both outcomes of opening: the video has a route of its own, while the
// mail address is refused.
QJsonObject postJson(bool read, qint64 likes = 0)
{
    return QJsonObject{{u"id"_s, u"p1"_s}, {u"title"_s, u"Toppers"_s}, {u"read"_s, read}, {u"liked"_s, false},
        {u"likes"_s, likes}, {u"comments"_s, 45},
        {u"attachments"_s,
            QJsonArray{QJsonObject{{u"id"_s, u"v1"_s}, {u"kind"_s, u"VIDEO"_s}},
                QJsonObject{
                    {u"id"_s, u"m1"_s}, {u"kind"_s, u"LINK"_s}, {u"url"_s, u"mailto:a@b.example"_s}}}}};
}

// Students alternate by parity, so c29 belongs to s1 and c30 to s0. The block test counts on this.
QJsonArray postCommentsJson(int from, int count)
{
    QJsonArray items;
    for (int i = from; i < from + count; ++i)
        items.append(QJsonObject{{u"id"_s, u"c%1"_s.arg(i)}, {u"studentId"_s, u"s%1"_s.arg(i % 2)},
            {u"name"_s, u"Student"_s}, {u"body"_s, u"Nice"_s}, {u"author"_s, u"STUDENT"_s}});
    return items;
}

// The post page over a loopback backend, with the feed standing in as a
// copy and a list of what was handed back to it.
class NewsPostControllerTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    NewsPostControllerTest()
    {
        // The default post is unread, so a test that keeps this answer also triggers a read mark.
        // Tests about other things replace it before open() where that matters.
        answer(u"Quorvel_tutorMyNewsPost"_s, postJson(false));
        answer(u"Quorvel_tutorReadNews"_s, QJsonValue::Null);
        answer(u"Quorvel_tutorMyNewsComments"_s,
            QJsonObject{{u"items"_s, postCommentsJson(0, 30)}, {u"total"_s, 45}});
    }
    ~NewsPostControllerTest() override
    {
        // Replies are children of the network manager. The members are destroyed right after this
        // body, so open replies are waited for first; a late one would reach a page that is going
        // away.
        qvtest::eventually([this] { return network.findChildren<QNetworkReply *>().isEmpty(); });
    }
    void open(std::optional<NewsPost> feedCopy = std::nullopt)
    {
        // `feedCopy` is captured by value because the callback outlives this call. The others
        // capture the fixture and fill its lists.
        page.use({.api = [this] { return api; },
            .post = [this](const QString &postId) { return data.newsPost(postId); },
            .feedCopy = [feedCopy](const QString &) { return feedCopy; },
            .handBack = [this](const NewsPost &post) { handedBack.append(post); },
            .push = [this](const QString &route) { pushed.append(route); },
            .openLink = {},
            .showMessage = [this](const QString &text) { messages.append(text); },
            .resolve = {}});
        // Setting the id starts the fetch, so the callbacks have to be in place before it.
        page.setPostId(u"p1"_s);
    }
    void settled()
    {
        // The title tells the fetched post from the feed's copy, which bears another one, and from
        // a page that has not started loading.
        ASSERT_TRUE(qvtest::eventually(
            [this] { return !page.loading() && !page.thread()->loading() && page.title() == u"Toppers"_s; }));
        // Lets work queued by the last reply run, such as a read mark that should not be sent.
        QCoreApplication::processEvents();
    }

    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    // The API is built from the config and the network manager, so both are declared above it.
    std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(config, network, {}));
    DataProviders data{[this] { return api; }};
    NewsPostController page;
    QList<NewsPost> handedBack;
    QStringList pushed;
    QStringList messages;
};

} // namespace

TEST_F(NewsPostControllerTest, TheFeedsCopyShowsAtOnceAndTheFetchedPostSendsOneReadMark)
{
    NewsPost copy = NewsPost::fromJson(postJson(false));
    // A title of its own makes it visible which of the two posts the page is showing.
    copy.title = u"Toppers (feed)"_s;
    open(copy);
    EXPECT_TRUE(page.hasPost());
    EXPECT_EQ(page.title(), u"Toppers (feed)"_s);

    settled();
    ASSERT_TRUE(qvtest::eventually([this] { return asked.value(u"Quorvel_tutorReadNews"_s) == 1; }));
    ASSERT_EQ(handedBack.size(), 1);
    // The post goes back marked read, which is what lets the feed lower its unread count.
    EXPECT_TRUE(handedBack.first().read);

    // The server still answers with an unread post, yet the refresh must not send a second mark.
    page.refresh();
    ASSERT_TRUE(qvtest::eventually([this] { return !page.refreshing(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(asked.value(u"Quorvel_tutorReadNews"_s), 1);
}

TEST_F(NewsPostControllerTest, AReadPostSendsNoReadMark)
{
    answer(u"Quorvel_tutorMyNewsPost"_s, postJson(true));
    open();
    settled();
    EXPECT_EQ(asked.value(u"Quorvel_tutorReadNews"_s), 0);
    EXPECT_TRUE(handedBack.isEmpty());
}

TEST_F(NewsPostControllerTest, ALikeShowsAtOnceTakesTheServersCountAndRollsBackOnFailure)
{
    answer(u"Quorvel_tutorMyNewsPost"_s, postJson(true, 0));
    answer(u"Quorvel_tutorLikeNews"_s, QJsonObject{{u"liked"_s, true}, {u"likes"_s, 7}});
    open();
    settled();

    // The count goes from 0 to 1 at once, then to the server's 7, which replaces the guess and is
    // not added to it.
    page.like();
    EXPECT_TRUE(page.liked());
    EXPECT_EQ(page.likes(), 1);
    ASSERT_TRUE(qvtest::eventually([this] { return page.likes() == 7; }));
    EXPECT_EQ(handedBack.last().likes, 7);

    answers.insert(u"Quorvel_tutorLikeNews"_s, RootFieldBackend::Answer::graphqlError(u"Try later"_s));
    page.like();
    // Nothing has been waited for yet, so this is the local guess: no longer liked, and 7 less 1.
    EXPECT_FALSE(page.liked());
    EXPECT_EQ(page.likes(), 6);
    // The message is the signal to wait for; by then the like and the count must already be back
    // at their old values.
    ASSERT_TRUE(qvtest::eventually([this] { return !messages.isEmpty(); }));
    EXPECT_TRUE(page.liked());
    EXPECT_EQ(page.likes(), 7);
    EXPECT_EQ(messages.last(), u"Try later"_s);
}

TEST_F(NewsPostControllerTest, AShareTextHoldingItsLinkIsSharedAlone)
{
    answer(u"Quorvel_tutorShareNews"_s,
        QJsonObject{
            {u"text"_s, u"Toppers: https://c.example/n/p1"_s}, {u"link"_s, u"https://c.example/n/p1"_s}});
    open();
    settled();
    // The spy has to exist before share(), or an early signal would be missed.
    QSignalSpy ready(&page, &NewsPostController::shareReady);
    page.share();
    EXPECT_TRUE(page.sharing());
    ASSERT_TRUE(qvtest::eventually([&ready] { return ready.size() == 1; }));
    // The text already ends in the link, so the link is not added again. The second argument is
    // the post's title.
    EXPECT_EQ(ready.first().at(0).toString(), u"Toppers: https://c.example/n/p1"_s);
    EXPECT_EQ(ready.first().at(1).toString(), u"Toppers"_s);
    EXPECT_FALSE(page.sharing());
}

TEST_F(NewsPostControllerTest, CommentsPageBy30AndAWrittenOneCountsOnThePost)
{
    answer(u"Quorvel_tutorMyNewsPost"_s, postJson(true));
    open();
    settled();
    NewsCommentThread *thread = page.thread();
    EXPECT_EQ(thread->count(), 30);
    EXPECT_TRUE(thread->moreShown());

    // The page starts one early, at c29, as happens when the list shifts between requests. Of its
    // 16 comments 15 are new, so 30 becomes 45.
    answer(u"Quorvel_tutorMyNewsComments"_s,
        QJsonObject{{u"items"_s, postCommentsJson(29, 16)}, {u"total"_s, 45}});
    thread->loadMore();
    ASSERT_TRUE(qvtest::eventually([thread] { return !thread->loading(); }));
    const QList<FixtureServer::Request> asks = sent(u"Quorvel_tutorMyNewsComments"_s);
    ASSERT_EQ(asks.size(), 2);
    // The skip is the number of comments held.
    EXPECT_EQ(asks.last().json().value(u"variables"_s).toObject().value(u"skip"_s).toInt(), 30);
    EXPECT_EQ(thread->count(), 45);

    answer(u"Quorvel_tutorCommentNews"_s,
        QJsonObject{
            {u"id"_s, u"new"_s}, {u"body"_s, u"Great"_s}, {u"mine"_s, true}, {u"author"_s, u"STUDENT"_s}});
    thread->send(u"  Great "_s);
    // The new comment raises the post's count from 45 to 46, and the post is handed back so that
    // the feed agrees.
    ASSERT_TRUE(qvtest::eventually([this] { return page.comments() == 46; }));
    EXPECT_EQ(thread->total(), 46);
    EXPECT_EQ(handedBack.last().comments, 46);

    // A block lowers the heading's count only.
    thread->dropBlocked(u"s1"_s);
    // Of c0 to c44 the odd ones, c1 to c43, are by s1: 22 comments. The one just written is the
    // user's own and stays.
    EXPECT_EQ(thread->total(), 46 - 22);
    EXPECT_EQ(page.comments(), 46);
}

TEST_F(NewsPostControllerTest, AttachmentsPushTheirRouteOrSayWhyNot)
{
    answer(u"Quorvel_tutorMyNewsPost"_s, postJson(true));
    open();
    settled();
    page.openAttachment(u"v1"_s);
    EXPECT_EQ(pushed, (QStringList{u"/news/p1/open/v1"_s}));
    page.openAttachment(u"m1"_s);
    EXPECT_EQ(messages, (QStringList{u"Not available"_s}));
    ASSERT_EQ(page.attachments().size(), 2);
    // The video has no length, so the subtitle is the bare kind.
    EXPECT_EQ(page.attachments().first().subtitle, u"Video"_s);
}
