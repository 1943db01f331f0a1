/*
 * Drives the news, shorts and gallery calls of the API client as a signed-in student. Most steps
 * read a record, change something through another call, then read again and compare with the
 * earlier numbers, so the order of the calls matters. Refused operations are checked by their
 * message not being empty, not by its exact words.
 */
#include "study_api_fixture.h"

using namespace sampletest;

namespace {

using NewsTest = StudyApiFixture;

const QString kToppers = QStringLiteral("news-mock-toppers");

TEST_F(NewsTest, AnswersEveryNewsShortsAndGalleryOperationWithReadableRecords)
{
    const auto api = signedIn();

    // News a page at a time, pinned first.
    const std::optional<NewsPage> first = run(api->myNews());
    ASSERT_TRUE(first.has_value());
    // Later lines call first() and do arithmetic on the total, so a wrong page size has to end the
    // test here.
    ASSERT_EQ(first->items.size(), 20);
    EXPECT_GT(first->total, 20);
    EXPECT_TRUE(first->items.first().pinned);
    // The argument is how many posts to skip. The second page holds everything left over, which is
    // true only while the remainder fits on one page.
    EXPECT_EQ(run(api->myNews(20))->items.size(), first->total - 20);
    const NewsPost lab = run(api->myNewsPost(QStringLiteral("news-lab-video")));
    EXPECT_FALSE(lab.read);
    run(api->readNews(lab.id));
    // Compares with the count read before the post was marked as read, so exactly one post may
    // change.
    EXPECT_EQ(run(api->myNews())->unread, first->unread - 1);
    const LikeAnswer liked = run(api->likeNews(lab.id, true));
    EXPECT_TRUE(liked.liked);
    EXPECT_EQ(liked.likes, lab.likes + 1);
    EXPECT_TRUE(run(api->shareNews(lab.id)).link.has_value());

    // Comments a page at a time; only one's own can be deleted.
    const NewsCommentPage comments = run(api->myNewsComments(kToppers, 0));
    EXPECT_EQ(comments.items.size(), 30);
    EXPECT_GT(comments.total, 30);
    const NewsComment mine = run(api->commentNews(kToppers, QStringLiteral("Thank you for the solutions!")));
    EXPECT_TRUE(mine.mine);
    EXPECT_EQ(run(api->myNewsComments(kToppers, 0)).total, comments.total + 1);
    run(api->deleteMyNewsComment(mine.id));
    // This comment belongs to someone else, so deleting it is refused; the one deleted above was
    // the student's own.
    EXPECT_FALSE(refusal(api->deleteMyNewsComment(QStringLiteral("nc-top-00"))).isEmpty());
    EXPECT_FALSE(refusal(api->commentNews(QStringLiteral("news-holiday"), QStringLiteral("Yay"))).isEmpty());

    // Attachments open by kind; one still being prepared does not.
    EXPECT_TRUE(
        run(api->openNewsAttachment(kToppers, QStringLiteral("att-toppers-solutions"))).pageUrl.has_value());
    EXPECT_TRUE(run(api->openNewsAttachment(lab.id, QStringLiteral("att-lab-tour"))).videoUrl.has_value());
    EXPECT_FALSE(refusal(api->openNewsAttachment(QStringLiteral("news-annual-day-video"),
                             QStringLiteral("att-annual-highlights")))
                     .isEmpty());

    // Shorts.
    const std::optional<ShortsPage> shorts = run(api->myShorts());
    ASSERT_TRUE(shorts.has_value());
    EXPECT_EQ(shorts->items.size(), 10);
    EXPECT_EQ(shorts->coachingName, QStringLiteral("Demo Coaching Academy"));
    // Shorts come ten at a time, and again the rest must fit on the second page.
    EXPECT_EQ(run(api->myShorts(10))->items.size(), shorts->total - 10);
    const MyShort cradle = run(api->myShort(QStringLiteral("short-newtons-cradle")));
    EXPECT_TRUE(run(api->openShort(cradle.id)).videoUrl.value_or(QString()).startsWith(u"/media/"));
    run(api->watchShort(cradle.id, true, 41.5));
    EXPECT_TRUE(run(api->myShort(cradle.id)).watched);
    // Watching to the end lowers the unwatched count of the page read earlier by one.
    EXPECT_EQ(run(api->myShorts())->unwatched, shorts->unwatched - 1);
    EXPECT_EQ(run(api->likeShort(cradle.id, true)).likes, cradle.likes + 1);
    EXPECT_FALSE(run(api->shareShort(cradle.id)).text.isEmpty());
    const NewsComment onShort = run(api->commentShort(cradle.id, QStringLiteral("So satisfying")));
    // Two comments were there before; the third is the one just added, which is then deleted.
    EXPECT_EQ(run(api->myShortComments(cradle.id, 0)).total, 3);
    run(api->deleteMyShortComment(onShort.id));

    // Gallery.
    const std::optional<QList<GalleryAlbum>> albums = run(api->myGallery());
    ASSERT_TRUE(albums.has_value());
    ASSERT_EQ(albums->size(), 4);
    EXPECT_EQ(albums->first().photos, 8);
    // The last album has no cover and nothing in it yet.
    EXPECT_FALSE(albums->last().coverUrl.has_value());
    EXPECT_TRUE(run(api->myGalleryAlbum(albums->last().id)).items.isEmpty());
    const GalleryAlbumItems annual = run(api->myGalleryAlbum(albums->first().id));
    // The album listed 8 photos but holds 9 items, so the photo count cannot stand in for the
    // number of items.
    EXPECT_EQ(annual.items.size(), 9);
    EXPECT_TRUE(run(api->openGalleryVideo(QStringLiteral("annual-video"))).videoUrl.has_value());
    EXPECT_FALSE(refusal(api->openGalleryVideo(QStringLiteral("felicitation-video"))).isEmpty());

    expectFullDocuments(*api);
}

} // namespace
