/*
 * Checks how news posts, attachments, comments, shorts and gallery albums are read from JSON, and
 * what the related API calls send and give back. The record tests feed fixtures or inline objects
 * to the readers and also cover derived values such as a cover picture. The API tests queue
 * answers on a test server, await the calls and then inspect the recorded requests. One large
 * table pins the documents and variables, and the tests after it deal with the fallback for older
 * backends and with unusual answers. Queued answers are used up in order, so they must line up
 * with the calls.
 */
#include "api/gallery_models.h"
#include "api/model_reading.h"
#include "api/news_models.h"
#include "api/shorts_models.h"
#include "homeapi_support.h"

#include <QJsonArray>

#include <functional>

using namespace qv;
using namespace homeapi;
using namespace Qt::StringLiterals;

namespace {

// Works on a copy and sets the id last, so an id given in the fields would be overwritten. A case
// that needs a post without an id has to build its object directly.
QJsonObject post(const QJsonObject &fields)
{
    QJsonObject object = fields;
    object.insert(u"id"_s, u"p"_s);
    return object;
}

TEST(NewsRecordsTest, ReadsAPageOfPosts)
{
    const NewsPage page = NewsPage::fromJson(fixture(u"news_page.json"_s));
    // The total is the server's count of 41 posts, not the size of this page, which holds three.
    EXPECT_EQ(page.total, 41);
    EXPECT_EQ(page.unread, 2);
    ASSERT_EQ(page.items.size(), 3);

    const NewsPost &first = page.items[0];
    EXPECT_EQ(first.body, u"Toppers inside"_s);
    // The time is sent in UTC. QDateTime compares moments, so 10:00 UTC matches in whatever zone
    // the test runs.
    EXPECT_EQ(first.publishedAt, QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC).toLocalTime());
    EXPECT_TRUE(first.pinned);
    EXPECT_TRUE(first.commentsOn);
    ASSERT_EQ(first.attachments.size(), 3);
    EXPECT_EQ(first.attachments[0].kind, MediaKind::Video);
    EXPECT_EQ(first.attachments[0].posterUrl, u"https://cdn.example/v.jpg"_s);
    EXPECT_EQ(first.attachments[0].durationSeconds, 61.5);
    EXPECT_EQ(first.attachments[0].status, u"READY"_s);
    EXPECT_EQ(first.attachments[1].kind, MediaKind::Photo);
    EXPECT_EQ(first.attachments[2].fileName, u"notes.pdf"_s);
    EXPECT_EQ(first.attachments[2].pageCount, 4);
    // The document still counts as preparing, while the video, whose status is READY, does not.
    EXPECT_TRUE(first.attachments[2].preparing());
    EXPECT_FALSE(first.attachments[0].preparing());
    // A photo after a video is still the cover.
    EXPECT_EQ(first.cover(), u"https://cdn.example/p.jpg"_s);
    // The video and the document are left out, so only a2 remains of the three attachments.
    ASSERT_EQ(first.photos().size(), 1);
    EXPECT_EQ(first.photos()[0].id, u"a2"_s);

    // This post shows the fallbacks: the body becomes no value, the title an empty string and the
    // date the epoch moment. Code that shows a date has to expect that last value.
    const NewsPost &second = page.items[1];
    EXPECT_FALSE(second.body.has_value());
    EXPECT_EQ(second.publishedAt, epochMoment());
    EXPECT_FALSE(second.commentsOn);
    EXPECT_EQ(second.title, QString());
    // A hosted video without an id has no picture, so the post no cover.
    EXPECT_FALSE(second.attachments[0].picture().has_value());
    EXPECT_FALSE(second.cover().has_value());

    EXPECT_TRUE(page.items[2].attachments.isEmpty());
    EXPECT_EQ(page.items[2].publishedAt, epochMoment());
}

TEST(NewsRecordsTest, StrictValuesFailThePost)
{
    // Each row breaks one rule: a date as number, attachments that are no list, an entry that is
    // no object, an attachment without id, a kind as number, a duration as text, a body as number,
    // a like count as text, and a post without id.
    const QJsonObject broken[] = {
        post({{u"publishedAt"_s, 5}}),
        post({{u"attachments"_s, QJsonObject()}}),
        post({{u"attachments"_s, QJsonArray{u"a"_s}}}),
        post({{u"attachments"_s, QJsonArray{QJsonObject{{u"kind"_s, u"photo"_s}}}}}),
        post({{u"attachments"_s, QJsonArray{QJsonObject{{u"id"_s, u"a"_s}, {u"kind"_s, 1}}}}}),
        post(
            {{u"attachments"_s, QJsonArray{QJsonObject{{u"id"_s, u"a"_s}, {u"durationSeconds"_s, u"9"_s}}}}}),
        post({{u"body"_s, 3}}),
        post({{u"likes"_s, u"3"_s}}),
        QJsonObject{{u"title"_s, u"no id"_s}},
    };
    for (const QJsonObject &item : broken) {
        // A good post comes first, so the throw shows that one broken post fails the page and is
        // not dropped from it. The failing row is printed as JSON, because the rows have no names.
        EXPECT_THROW(
            NewsPage::fromJson(QJsonObject{{u"items"_s, QJsonArray{post({}), item}}}), ModelReadException)
            << QJsonDocument(item).toJson(QJsonDocument::Compact).toStdString();
    }
    // Text in place of the list throws, but null reads as an empty page.
    EXPECT_THROW(NewsPage::fromJson(QJsonObject{{u"items"_s, u"none"_s}}), ModelReadException);
    EXPECT_TRUE(NewsPage::fromJson(QJsonObject{{u"items"_s, QJsonValue::Null}}).items.isEmpty());
}

TEST(NewsRecordsTest, MediaKindsAndPictures)
{
    // Case is ignored but spaces are not trimmed, so " photo" is Other, unlike the push target
    // types. Unknown text, null and a missing value all end as Other, which lets a new kind from
    // the server pass without failing the post.
    const std::pair<QJsonValue, MediaKind> kinds[] = {
        {u"photo"_s, MediaKind::Photo},
        {u"Video"_s, MediaKind::Video},
        {u"DOCUMENT"_s, MediaKind::Document},
        {u"youtube"_s, MediaKind::Youtube},
        {u"link"_s, MediaKind::Link},
        {u" photo"_s, MediaKind::Other},
        {u"audio"_s, MediaKind::Other},
        {QJsonValue::Null, MediaKind::Other},
        {QJsonValue(QJsonValue::Undefined), MediaKind::Other},
    };
    for (const auto &[value, kind] : kinds)
        EXPECT_EQ(parseMediaKind(value), kind) << value.toString().toStdString();
    // Only a value that is neither text nor absent throws.
    EXPECT_THROW(parseMediaKind(QJsonValue(2)), ModelReadException);

    // Fills in the image, the poster and the video id together, so the result shows which of them
    // a kind picks.
    const auto attachment = [](const char *kind) {
        return NewsAttachment::fromJson(QJsonObject{{u"id"_s, u"a"_s}, {u"kind"_s, QString::fromUtf8(kind)},
            {u"imageUrl"_s, u"https://i/x.jpg"_s}, {u"posterUrl"_s, u"https://i/p.jpg"_s},
            {u"youtubeVideoId"_s, u"vid"_s}});
    };
    EXPECT_EQ(attachment("photo").picture(), u"https://i/x.jpg"_s);
    EXPECT_EQ(attachment("video").picture(), u"https://i/p.jpg"_s);
    EXPECT_EQ(attachment("youtube").picture(), u"https://i.ytimg.com/vi/vid/hqdefault.jpg"_s);
    // Documents and links have no picture even though both picture addresses are set here.
    EXPECT_FALSE(attachment("document").picture().has_value());
    EXPECT_FALSE(attachment("link").picture().has_value());

    // A post without a photo takes the first picture of any kind.
    const NewsPost noPhoto = NewsPost::fromJson(post({{u"attachments"_s,
        QJsonArray{QJsonObject{{u"id"_s, u"d"_s}, {u"kind"_s, u"document"_s}},
            QJsonObject{{u"id"_s, u"y"_s}, {u"kind"_s, u"youtube"_s}, {u"youtubeVideoId"_s, u"v1"_s}}}}}));
    // The document in first place offers no picture, so the search goes on to the second
    // attachment and builds the address from its video id.
    EXPECT_EQ(noPhoto.cover(), u"https://i.ytimg.com/vi/v1/hqdefault.jpg"_s);
    // A photo without an image is no photo for the gallery strip.
    EXPECT_TRUE(NewsPost::fromJson(
        post({{u"attachments"_s, QJsonArray{QJsonObject{{u"id"_s, u"a"_s}, {u"kind"_s, u"photo"_s}}}}}))
                    .photos()
                    .isEmpty());
}

TEST(NewsRecordsTest, VideoServiceAddressesEncodeTheId)
{
    // The slash becomes %2F and the space %20, which keeps the id a single path segment.
    EXPECT_EQ(youtubeThumbnail(u"a/b c"_s), u"https://i.ytimg.com/vi/a%2Fb%20c/hqdefault.jpg"_s);
    EXPECT_EQ(youtubeWatchUri(u"dQw4"_s).toString(), u"https://www.youtube.com/watch?v=dQw4"_s);
    // Left as they are, & would begin a second parameter and # a fragment, cutting the id short.
    const QUrl odd = youtubeWatchUri(u"a&b=c#d"_s);
    // The encoded form is asked for so that the escapes stay visible; the whole id must remain the
    // value of v.
    EXPECT_EQ(odd.query(QUrl::FullyEncoded), u"v=a%26b%3Dc%23d"_s);
    EXPECT_TRUE(odd.fragment().isNull());
}

TEST(NewsRecordsTest, CommentsAndCopies)
{
    // The author text "staff" marks a staff comment and the name loses its outer spaces. A date
    // without a time is read as midnight in local time.
    const NewsComment staff = NewsComment::fromJson(QJsonObject{{u"id"_s, u"c"_s}, {u"author"_s, u"staff"_s},
        {u"name"_s, u"  Ms Rao "_s}, {u"postId"_s, u"p"_s}, {u"at"_s, u"2024-05-01"_s}});
    EXPECT_TRUE(staff.byStaff);
    EXPECT_EQ(staff.name, u"Ms Rao"_s);
    EXPECT_EQ(staff.at, QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    // A comment with neither name nor date is still valid: the name is empty and the date is the
    // epoch moment.
    const NewsComment student = NewsComment::fromJson(QJsonObject{
        {u"id"_s, u"c"_s}, {u"author"_s, u"STUDENT"_s}, {u"studentId"_s, u"s1"_s}, {u"mine"_s, true}});
    EXPECT_FALSE(student.byStaff);
    EXPECT_EQ(student.name, QString());
    EXPECT_EQ(student.studentId, u"s1"_s);
    EXPECT_EQ(student.at, epochMoment());
    // Absent fields are forgiven, but a number where text belongs throws, for the post id as well
    // as for the date.
    EXPECT_THROW(NewsComment::fromJson(QJsonObject{{u"id"_s, u"c"_s}, {u"postId"_s, 4}}), ModelReadException);
    EXPECT_THROW(NewsComment::fromJson(QJsonObject{{u"id"_s, u"c"_s}, {u"at"_s, 4}}), ModelReadException);

    const NewsPage page = NewsPage::fromJson(fixture(u"news_page.json"_s));
    // Designated initialisers must follow the order in which the members are declared, so liked
    // comes before likes here, and comments before read further down.
    const NewsPost liked = page.items[0].copyWith({.liked = false, .likes = 11});
    EXPECT_FALSE(liked.liked);
    EXPECT_EQ(liked.likes, 11);
    // Fields not named in the change keep their values: the 3 comments and 3 attachments carry
    // over.
    EXPECT_EQ(liked.comments, 3);
    EXPECT_EQ(liked.attachments.size(), 3);
    EXPECT_TRUE(page.items[0].copyWith({.comments = 4, .read = true}).read);
}

TEST(ShortsRecordsTest, PageShortsAndCopies)
{
    // The coaching name is trimmed and a caption made only of spaces becomes no value. commentsOn
    // is absent from this object and reads as true, so comments are on unless the server says
    // otherwise.
    const ShortsPage page = ShortsPage::fromJson(QJsonObject{{u"total"_s, 25}, {u"unwatched"_s, 4},
        {u"coachingName"_s, u" Apex "_s},
        {u"items"_s,
            QJsonArray{QJsonObject{{u"id"_s, u"s1"_s}, {u"caption"_s, u"  "_s}, {u"durationSeconds"_s, 14.2},
                {u"publishedAt"_s, QJsonValue::Null}, {u"watched"_s, true}}}}});
    EXPECT_EQ(page.coachingName, u"Apex"_s);
    ASSERT_EQ(page.items.size(), 1);
    const MyShort &first = page.items[0];
    EXPECT_FALSE(first.caption.has_value());
    EXPECT_EQ(first.durationSeconds, 14.2);
    EXPECT_EQ(first.publishedAt, epochMoment());
    EXPECT_TRUE(first.commentsOn);

    // The new items and the unwatched count are given here, and the total is left out, so it stays
    // 25 along with the coaching name.
    const ShortsPage fewer = page.copyWith({first.copyWith({.liked = true, .likes = 1})}, 3);
    EXPECT_EQ(fewer.total, 25);
    EXPECT_EQ(fewer.unwatched, 3);
    EXPECT_EQ(fewer.coachingName, u"Apex"_s);
    EXPECT_TRUE(fewer.items[0].liked);
    // Watched was true before the copy and survives a change that names only the like fields.
    EXPECT_TRUE(fewer.items[0].watched);
    // A third argument replaces the total: 7 instead of 25.
    EXPECT_EQ(page.copyWith({}, 0, 7).total, 7);

    // A date sent as a number and a duration sent as text throw, just as they do for news.
    EXPECT_THROW(
        MyShort::fromJson(QJsonObject{{u"id"_s, u"s"_s}, {u"publishedAt"_s, 5}}), ModelReadException);
    EXPECT_THROW(MyShort::fromJson(QJsonObject{{u"id"_s, u"s"_s}, {u"durationSeconds"_s, u"5"_s}}),
        ModelReadException);
}

TEST(GalleryRecordsTest, AlbumItemsSortedByOrder)
{
    const GalleryAlbumItems album = GalleryAlbumItems::fromJson(fixture(u"gallery_album.json"_s));
    EXPECT_EQ(album.album.title, u"Annual day"_s);
    EXPECT_FALSE(album.album.description.has_value());
    EXPECT_EQ(album.album.videos, 1);
    QStringList ids;
    // Collects the ids in list order, so the comparison below checks their sequence and not merely
    // which items are there.
    for (const GalleryItem &item : album.items)
        ids.append(item.id);
    EXPECT_EQ(ids, (QStringList{u"g1"_s, u"g2"_s, u"g3"_s}));
    EXPECT_EQ(album.items[0].caption, u"Stage"_s);
    EXPECT_EQ(album.items[1].kind, MediaKind::Youtube);
    // An item that is not available stays in the album, and its status tells that it is still
    // being processed.
    EXPECT_FALSE(album.items[2].available);
    EXPECT_EQ(album.items[2].status, u"PROCESSING"_s);

    // Each row swaps one field of the good fixture: album as null, album as text, an item that is
    // no object, and a duration as text. The album is required, so null is an error for it.
    const QJsonObject broken[] = {
        with(fixture(u"gallery_album.json"_s), u"album"_s, QJsonValue::Null),
        with(fixture(u"gallery_album.json"_s), u"album"_s, u"al1"_s),
        with(fixture(u"gallery_album.json"_s), u"items"_s, QJsonArray{1}),
        with(fixture(u"gallery_album.json"_s), u"items"_s,
            QJsonArray{QJsonObject{{u"id"_s, u"g"_s}, {u"durationSeconds"_s, u"12"_s}}}),
    };
    for (const QJsonObject &json : broken)
        EXPECT_THROW(GalleryAlbumItems::fromJson(json), ModelReadException);
}

// Adds nothing to ApiTest and only names the suite.
class NewsApiTest : public ApiTest
{ };

// Every operation's document and variables, one answer each.
TEST_F(NewsApiTest, DocumentsAndVariables)
{
    // These field lists are shared by several expected documents, so a field added to a query
    // needs one edit here. Order and spacing count, because the documents are compared as exact
    // text.
    const QString postFields
        = u"id title body attachments { id kind imageUrl libraryItemId youtubeVideoId url title"
          u" status posterUrl durationSeconds pageCount fileName available } publishedAt"
          u" pinned commentsOn read liked likes comments"_s;
    const QString shortFields = u"id caption byName posterUrl durationSeconds publishedAt pinned commentsOn"
                                u" watched liked likes comments"_s;
    // News and shorts select the same comment fields, so one list serves both.
    const QString comment = u"id postId author studentId name body at mine"_s;
    // Shared by the calls that open a news attachment, a short and a gallery video.
    const QString opened = u"materialId title kind pageCount pageUrl expiresAt youtubeVideoId url"
                           u" downloadUrl watermark videoUrl posterUrl durationSeconds"_s;
    // This answer and the two below carry few fields or none, just enough for the readers to
    // accept them, since this test looks at the requests and not at the results.
    const QJsonObject material{{u"materialId"_s, u"m"_s}, {u"title"_s, u"T"_s}};
    const QJsonObject commentAnswer{{u"id"_s, u"c"_s}};
    const QJsonObject page{{u"items"_s, QJsonArray()}};

    struct Case
    {
        // Wraps the queued answer and also labels the failing row in the test output.
        QString root;
        QJsonValue answer;
        // Awaits its own task, so the request has been recorded by the time the call returns.
        std::function<void(StudyApi &)> call;
        QString document;
        // Compared as a JSON object, so the order of the keys does not matter.
        QJsonObject variables;
    };
    // Page sizes the caller does not pass show up in the variables: 20 for news, 10 for shorts and
    // 30 for comments. The skip value is passed on as given, such as 30 for the second page of
    // comments. The arguments of watchShort run completed, then seconds, while the document
    // declares seconds first, so a mix-up there would show in the variables.
    const Case cases[] = {
        {u"Quorvel_tutorMyNews"_s, page, [](StudyApi &a) { qvtest::awaitTask(a.myNews()); },
            u"query ($skip: Int!, $take: Int!) { Quorvel_tutorMyNews(skip: $skip, take: $take) { items { "_s
                + postFields + u" } total unread } }"_s,
            {{u"skip"_s, 0}, {u"take"_s, 20}}},
        {u"Quorvel_tutorMyNewsPost"_s, QJsonObject{{u"id"_s, u"p1"_s}},
            [](StudyApi &a) { qvtest::awaitTask(a.myNewsPost(u"p1"_s)); },
            u"query ($postId: String!) { Quorvel_tutorMyNewsPost(postId: $postId) { "_s + postFields
                + u" } }"_s,
            {{u"postId"_s, u"p1"_s}}},
        {u"Quorvel_tutorReadNews"_s, true, [](StudyApi &a) { qvtest::awaitTask(a.readNews(u"p1"_s)); },
            u"mutation ($postId: String!) { Quorvel_tutorReadNews(postId: $postId) }"_s,
            {{u"postId"_s, u"p1"_s}}},
        {u"Quorvel_tutorLikeNews"_s, QJsonObject{{u"liked"_s, true}},
            [](StudyApi &a) { qvtest::awaitTask(a.likeNews(u"p1"_s, true)); },
            u"mutation ($postId: String!, $liked: Boolean!) { Quorvel_tutorLikeNews(postId: $postId,"
            u" liked: $liked) { liked likes } }"_s,
            {{u"postId"_s, u"p1"_s}, {u"liked"_s, true}}},
        {u"Quorvel_tutorShareNews"_s, QJsonObject(),
            [](StudyApi &a) { qvtest::awaitTask(a.shareNews(u"p1"_s)); },
            u"mutation ($postId: String!) { Quorvel_tutorShareNews(postId: $postId) { text link } }"_s,
            {{u"postId"_s, u"p1"_s}}},
        {u"Quorvel_tutorCommentNews"_s, commentAnswer,
            [](StudyApi &a) { qvtest::awaitTask(a.commentNews(u"p1"_s, u"Nice"_s)); },
            u"mutation ($postId: String!, $body: String!) { Quorvel_tutorCommentNews(postId: $postId,"
            u" body: $body) { "_s
                + comment + u" } }"_s,
            {{u"postId"_s, u"p1"_s}, {u"body"_s, u"Nice"_s}}},
        {u"Quorvel_tutorMyNewsComments"_s, page,
            [](StudyApi &a) { qvtest::awaitTask(a.myNewsComments(u"p1"_s, 30)); },
            u"query ($postId: String!, $skip: Int!, $take: Int!) { Quorvel_tutorMyNewsComments(postId:"
            u" $postId, skip: $skip, take: $take) { items { "_s
                + comment + u" } total } }"_s,
            {{u"postId"_s, u"p1"_s}, {u"skip"_s, 30}, {u"take"_s, 30}}},
        {u"Quorvel_tutorDeleteMyNewsComment"_s, true,
            [](StudyApi &a) { qvtest::awaitTask(a.deleteMyNewsComment(u"c1"_s)); },
            u"mutation ($commentId: String!) { Quorvel_tutorDeleteMyNewsComment(commentId: $commentId) }"_s,
            {{u"commentId"_s, u"c1"_s}}},
        {u"Quorvel_tutorOpenNewsAttachment"_s, material,
            [](StudyApi &a) { qvtest::awaitTask(a.openNewsAttachment(u"p1"_s, u"a1"_s)); },
            u"mutation ($postId: String!, $attachmentId: String!) { Quorvel_tutorOpenNewsAttachment(postId:"
            u" $postId, attachmentId: $attachmentId) { "_s
                + opened + u" } }"_s,
            {{u"postId"_s, u"p1"_s}, {u"attachmentId"_s, u"a1"_s}}},
        {u"Quorvel_tutorMyShorts"_s, page, [](StudyApi &a) { qvtest::awaitTask(a.myShorts(10)); },
            u"query ($skip: Int!, $take: Int!) { Quorvel_tutorMyShorts(skip: $skip, take: $take) { items { "_s
                + shortFields + u" } total unwatched coachingName } }"_s,
            {{u"skip"_s, 10}, {u"take"_s, 10}}},
        {u"Quorvel_tutorMyShort"_s, QJsonObject{{u"id"_s, u"s1"_s}},
            [](StudyApi &a) { qvtest::awaitTask(a.myShort(u"s1"_s)); },
            u"query ($shortId: String!) { Quorvel_tutorMyShort(shortId: $shortId) { "_s + shortFields
                + u" } }"_s,
            {{u"shortId"_s, u"s1"_s}}},
        {u"Quorvel_tutorOpenShort"_s, material, [](StudyApi &a) { qvtest::awaitTask(a.openShort(u"s1"_s)); },
            u"mutation ($shortId: String!) { Quorvel_tutorOpenShort(shortId: $shortId) { "_s + opened
                + u" } }"_s,
            {{u"shortId"_s, u"s1"_s}}},
        {u"Quorvel_tutorWatchShort"_s, true,
            [](StudyApi &a) { qvtest::awaitTask(a.watchShort(u"s1"_s, true, 12.5)); },
            u"mutation ($shortId: String!, $seconds: Float!, $completed: Boolean!) {"
            u" Quorvel_tutorWatchShort(shortId: $shortId, seconds: $seconds, completed: $completed) }"_s,
            {{u"shortId"_s, u"s1"_s}, {u"seconds"_s, 12.5}, {u"completed"_s, true}}},
        {u"Quorvel_tutorLikeShort"_s, QJsonObject(),
            [](StudyApi &a) { qvtest::awaitTask(a.likeShort(u"s1"_s, false)); },
            u"mutation ($shortId: String!, $liked: Boolean!) { Quorvel_tutorLikeShort(shortId: $shortId,"
            u" liked: $liked) { liked likes } }"_s,
            {{u"shortId"_s, u"s1"_s}, {u"liked"_s, false}}},
        {u"Quorvel_tutorShareShort"_s, QJsonObject(),
            [](StudyApi &a) { qvtest::awaitTask(a.shareShort(u"s1"_s)); },
            u"mutation ($shortId: String!) { Quorvel_tutorShareShort(shortId: $shortId) { text link } }"_s,
            {{u"shortId"_s, u"s1"_s}}},
        {u"Quorvel_tutorCommentShort"_s, commentAnswer,
            [](StudyApi &a) { qvtest::awaitTask(a.commentShort(u"s1"_s, u"Wow"_s)); },
            u"mutation ($shortId: String!, $body: String!) { Quorvel_tutorCommentShort(shortId: $shortId,"
            u" body: $body) { "_s
                + comment + u" } }"_s,
            {{u"shortId"_s, u"s1"_s}, {u"body"_s, u"Wow"_s}}},
        {u"Quorvel_tutorMyShortComments"_s, page,
            [](StudyApi &a) { qvtest::awaitTask(a.myShortComments(u"s1"_s, 0)); },
            u"query ($shortId: String!, $skip: Int!, $take: Int!) { Quorvel_tutorMyShortComments(shortId:"
            u" $shortId, skip: $skip, take: $take) { items { "_s
                + comment + u" } total } }"_s,
            {{u"shortId"_s, u"s1"_s}, {u"skip"_s, 0}, {u"take"_s, 30}}},
        {u"Quorvel_tutorDeleteMyShortComment"_s, true,
            [](StudyApi &a) { qvtest::awaitTask(a.deleteMyShortComment(u"c2"_s)); },
            u"mutation ($commentId: String!) { Quorvel_tutorDeleteMyShortComment(commentId: $commentId) }"_s,
            {{u"commentId"_s, u"c2"_s}}},
        {u"Quorvel_tutorMyGallery"_s, QJsonArray(), [](StudyApi &a) { qvtest::awaitTask(a.myGallery()); },
            u"{ Quorvel_tutorMyGallery { id title description coverUrl photos videos } }"_s, {}},
        {u"Quorvel_tutorMyGalleryAlbum"_s, fixture(u"gallery_album.json"_s),
            [](StudyApi &a) { qvtest::awaitTask(a.myGalleryAlbum(u"al1"_s)); },
            u"query ($albumId: String!) { Quorvel_tutorMyGalleryAlbum(albumId: $albumId) { album { id title"
            u" description coverUrl photos videos } items { id albumId kind imageUrl libraryItemId"
            u" youtubeVideoId caption order status posterUrl durationSeconds available } } }"_s,
            {{u"albumId"_s, u"al1"_s}}},
        {u"Quorvel_tutorOpenGalleryVideo"_s, material,
            [](StudyApi &a) { qvtest::awaitTask(a.openGalleryVideo(u"g3"_s)); },
            u"mutation ($itemId: String!) { Quorvel_tutorOpenGalleryVideo(itemId: $itemId) { "_s + opened
                + u" } }"_s,
            {{u"itemId"_s, u"g3"_s}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.root.toStdString());
        // Clears what the previous row recorded, so index 0 belongs to the current row.
        server.clearRequests();
        server.enqueue(rootAnswer(c.root, c.answer));
        c.call(*api);
        // Asserted and not merely expected, because the next lines read request 0. A failure here
        // ends the test, and the remaining rows do not run.
        ASSERT_EQ(requestCount(), 1);
        EXPECT_EQ(documentOf(0), c.document);
        EXPECT_EQ(variablesOf(0), c.variables);
    }
}

TEST_F(NewsApiTest, FeedsGiveNoneOnlyOnAnOlderBackend)
{
    // No value stands for a backend whose schema lacks the field, which differs from an empty
    // feed.
    server.enqueue(
        Answer::graphqlError(u"The field `Quorvel_tutorMyNews` does not exist on the type `Query`."_s));
    server.enqueue(
        Answer::graphqlError(u"The field `Quorvel_tutorMyShorts` does not exist on the type `Query`."_s));
    // This message stops before naming a type, and the shorter wording must be recognised too.
    server.enqueue(Answer::graphqlError(u"The field `Quorvel_tutorMyGallery` does not exist."_s));
    EXPECT_FALSE(qvtest::awaitTask(api->myNews()).has_value());
    EXPECT_FALSE(qvtest::awaitTask(api->myShorts()).has_value());
    EXPECT_FALSE(qvtest::awaitTask(api->myGallery()).has_value());
    // One request per feed: the fallback does not ask a second time.
    EXPECT_EQ(requestCount(), 3);

    // A business error, an ended session and a wrong root never count.
    server.enqueue(Answer::businessError(u"Post does not exist"_s, u"Quorvel_tutorMyNews"_s));
    // The message alone would count as a missing field, but the code makes it an expired session,
    // which the caller must see.
    server.enqueue(Answer::graphqlError(
        u"`Quorvel_tutorMyShorts` does not exist"_s, QJsonObject{{u"code"_s, u"AUTH_NOT_AUTHENTICATED"_s}}));
    // A null root throws for the gallery; it is not taken as an empty list, as it is for
    // certificates.
    server.enqueue(rootAnswer(u"Quorvel_tutorMyGallery"_s, QJsonValue::Null));
    // The root is right but a date inside a post is a number. That is a reading error and must not
    // pass for an older backend.
    server.enqueue(rootAnswer(u"Quorvel_tutorMyNews"_s,
        QJsonObject{{u"items"_s, QJsonArray{QJsonObject{{u"id"_s, u"p"_s}, {u"publishedAt"_s, 5}}}}}));
    EXPECT_THROW(qvtest::awaitTask(api->myNews()), GraphqlException);
    EXPECT_THROW(qvtest::awaitTask(api->myShorts()), SessionExpiredException);
    EXPECT_THROW(qvtest::awaitTask(api->myGallery()), ModelReadException);
    EXPECT_THROW(qvtest::awaitTask(api->myNews()), ModelReadException);
    // The count runs on from above: 3 requests for the fallbacks plus these 4.
    EXPECT_EQ(requestCount(), 7);

    // Other operations never fall back.
    server.enqueue(Answer::graphqlError(u"The field `Quorvel_tutorMyNewsPost` does not exist."_s));
    // The same wording that gives no value for a feed throws for a single post.
    EXPECT_THROW(qvtest::awaitTask(api->myNewsPost(u"p"_s)), GraphqlException);
    EXPECT_EQ(requestCount(), 8);
}

TEST_F(NewsApiTest, LikeAndShareAnswers)
{
    // Seven answers for the seven calls below. The likes and the shares are queued in two groups,
    // and the calls must keep that order.
    server.enqueue(
        rootAnswer(u"Quorvel_tutorLikeNews"_s, QJsonObject{{u"liked"_s, QJsonValue::Null}, {u"likes"_s, 5}}));
    server.enqueue(
        rootAnswer(u"Quorvel_tutorLikeShort"_s, QJsonObject{{u"liked"_s, false}, {u"likes"_s, 2.9}}));
    server.enqueue(rootAnswer(u"Quorvel_tutorLikeShort"_s, QJsonObject{{u"liked"_s, u"yes"_s}}));
    server.enqueue(rootAnswer(u"Quorvel_tutorLikeNews"_s, QJsonValue::Null));
    server.enqueue(
        rootAnswer(u"Quorvel_tutorShareShort"_s, QJsonObject{{u"link"_s, u"  "_s}, {u"text"_s, u"Watch"_s}}));
    server.enqueue(
        rootAnswer(u"Quorvel_tutorShareNews"_s, QJsonObject{{u"link"_s, u" https://q.example/n/1 "_s}}));
    server.enqueue(rootAnswer(u"Quorvel_tutorShareNews"_s, QJsonObject{{u"text"_s, 3}}));

    // A null liked reads as true here, in a call that asked for true, and the 5 likes are kept.
    EXPECT_EQ(qvtest::awaitTask(api->likeNews(u"p"_s, true)), (LikeAnswer{true, 5}));
    // The server's answer wins over what was asked: true was sent, false comes back. The count of
    // 2.9 is cut to 2.
    EXPECT_EQ(qvtest::awaitTask(api->likeShort(u"s"_s, true)), (LikeAnswer{false, 2}));
    // Liked as text throws, and so does a null root in the next call.
    EXPECT_THROW(qvtest::awaitTask(api->likeShort(u"s"_s, true)), ModelReadException);
    EXPECT_THROW(qvtest::awaitTask(api->likeNews(u"p"_s, true)), ModelReadException);

    // A link made only of spaces becomes no value, so the caller can tell that there is nothing to
    // link to, while the text is still usable.
    const ShareAnswer blank = qvtest::awaitTask(api->shareShort(u"s"_s));
    EXPECT_FALSE(blank.link.has_value());
    EXPECT_EQ(blank.text, u"Watch"_s);
    const ShareAnswer linked = qvtest::awaitTask(api->shareNews(u"p"_s));
    // The link loses its outer spaces, and the missing text reads as an empty string.
    EXPECT_EQ(linked.link, u"https://q.example/n/1"_s);
    EXPECT_EQ(linked.text, QString());
    // Text sent as a number throws, although leaving it out is accepted.
    EXPECT_THROW(qvtest::awaitTask(api->shareNews(u"p"_s)), ModelReadException);
}

TEST_F(NewsApiTest, GalleryAlbumsAndItems)
{
    // The first answer lists al2 before al1, so a sort by id would show in the checks below.
    server.enqueue(rootAnswer(u"Quorvel_tutorMyGallery"_s,
        QJsonArray{QJsonObject{{u"id"_s, u"al2"_s}, {u"photos"_s, 3}}, QJsonObject{{u"id"_s, u"al1"_s}}}));
    // The entry 1 is no album and fails the whole list, although a valid album stands before it.
    server.enqueue(rootAnswer(u"Quorvel_tutorMyGallery"_s, QJsonArray{QJsonObject{{u"id"_s, u"a"_s}}, 1}));
    server.enqueue(rootAnswer(u"Quorvel_tutorMyGalleryAlbum"_s, fixture(u"gallery_album.json"_s)));

    const auto albums = qvtest::awaitTask(api->myGallery());
    ASSERT_TRUE(albums.has_value());
    ASSERT_EQ(albums->size(), 2);
    EXPECT_EQ(albums->at(0).id, u"al2"_s);
    EXPECT_EQ(albums->at(0).photos, 3);
    EXPECT_THROW(qvtest::awaitTask(api->myGallery()), ModelReadException);
    // Reads the same fixture as the record test, so g1 must again come first when the album
    // arrives through the API.
    EXPECT_EQ(qvtest::awaitTask(api->myGalleryAlbum(u"al1"_s)).items.at(0).id, u"g1"_s);
}

} // namespace
