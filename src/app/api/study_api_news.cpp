// News, shorts and gallery. Only the three feed reads fall back: a backend
// without the feed answers none, which the screens show as "not offered".
#include "api/model_reading.h"
#include "api/study_api.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Number of posts asked for from skip onward: skip 0 covers posts 1 to 20, skip 20 covers 21 to
// 40. A caller has to move skip by what it has received.
constexpr int kNewsPageSize = 20;
// Half the news page, so the same skip means a different page here than in the news feed.
constexpr int kShortsPageSize = 10;
// Used for comments on posts and on shorts alike.
constexpr int kCommentsPageSize = 30;

// Shared by the feed and the single post, so a post opened by its id carries the same fields as
// one from the list. An attachment has an imageUrl as well as ids for library and video items, and
// kind and available come with each.
const QString kPostSelection
    = u"id title body attachments { id kind imageUrl libraryItemId youtubeVideoId url title status posterUrl"
      u" durationSeconds pageCount fileName available } publishedAt pinned commentsOn read liked likes"
      u" comments"_s;
// Shared by the shorts feed and the single short. The video addresses are not part of it;
// openShort fetches them.
const QString kShortSelection = u"id caption byName posterUrl durationSeconds publishedAt pinned commentsOn"
                                u" watched liked likes comments"_s;
// One selection serves both kinds of comment, in lists and in the answer to posting one, so a
// fresh comment can be shown without reading the list again.
const QString kCommentSelection = u"id postId author studentId name body at mine"_s;
// Describes the album alone; its items are asked for separately in myGalleryAlbum.
const QString kAlbumSelection = u"id title description coverUrl photos videos"_s;
// The material-opening selection, without the note body.
const QString kOpenedSelection = u"materialId title kind pageCount pageUrl expiresAt youtubeVideoId url"
                                 u" downloadUrl watermark videoUrl posterUrl durationSeconds"_s;

} // namespace

// News.

QCoro::Task<std::optional<NewsPage>> StudyApi::myNews(qint64 skip)
{
    // Keeps the object alive while the request is out: a member coroutine stores only the this
    // pointer, and the caller may drop its own reference meanwhile.
    const auto keep = shared_from_this();
    const SchemaGap gap;
    // Skip comes from the caller and take is fixed, so pages have one size. The unread count
    // arrives with every page, not only the first.
    const Request request{
        u"query ($skip: Int!, $take: Int!) { Quorvel_tutorMyNews(skip: $skip, take: $take) {"
        u" items { "_s
            + kPostSelection + u" } total unread } }"_s,
        QJsonObject{{u"skip"_s, skip}, {u"take"_s, kNewsPageSize}}};
    const std::optional<QJsonObject> data = co_await orNone(gap, sending(request));
    // An absent feed ends here as nullopt. An empty feed goes on and becomes a page without items,
    // so the two stay distinct for the screens.
    if (!data)
        co_return std::nullopt;
    co_return NewsPage::fromJson(read::rootObject(*data, u"Quorvel_tutorMyNews"));
}

// Sent directly without orNone, so a missing post or a backend without news shows up as an error,
// not as an empty result.
QCoro::Task<NewsPost> StudyApi::myNewsPost(QString postId)
{
    const auto keep = shared_from_this();
    // A named local rather than braces inside the awaited call, for the g++ 12 reason given in
    // myInbox. Keep this shape when adding calls.
    const QJsonObject variables{{u"postId"_s, postId}};
    const QJsonObject data
        = co_await m_graphql.query(u"query ($postId: String!) { Quorvel_tutorMyNewsPost(postId: $postId) { "_s
                + kPostSelection + u" } }"_s,
            variables);
    co_return NewsPost::fromJson(read::rootObject(data, u"Quorvel_tutorMyNewsPost"));
}

// Marks a single post as read. Nothing is returned, so a caller that shows an unread count has to
// adjust it or load the feed again.
QCoro::Task<void> StudyApi::readNews(QString postId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"postId"_s, postId}};
    co_await m_graphql.query(
        u"mutation ($postId: String!) { Quorvel_tutorReadNews(postId: $postId) }"_s, variables);
}

// Sends the wanted state, not a toggle: repeating the call with liked true asks for the same state
// again instead of undoing it.
QCoro::Task<LikeAnswer> StudyApi::likeNews(QString postId, bool liked)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"postId"_s, postId}, {u"liked"_s, liked}};
    const QJsonObject data = co_await m_graphql.query(
        u"mutation ($postId: String!, $liked: Boolean!) {"
        u" Quorvel_tutorLikeNews(postId: $postId, liked: $liked) { liked likes } }"_s,
        variables);
    // The reader gets the requested state as well as the answer.
    co_return LikeAnswer::fromJson(read::rootObject(data, u"Quorvel_tutorLikeNews"), liked);
}

// The text and link to share are made by the backend. This is a mutation, so call it when the
// student shares, not to prepare a screen.
QCoro::Task<ShareAnswer> StudyApi::shareNews(QString postId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"postId"_s, postId}};
    const QJsonObject data = co_await m_graphql.query(
        u"mutation ($postId: String!) { Quorvel_tutorShareNews(postId: $postId) { text link } }"_s,
        variables);
    co_return ShareAnswer::fromJson(read::rootObject(data, u"Quorvel_tutorShareNews"));
}

// Sends the body as it stands, with no trimming and no check for empty text. As a variable it
// needs no escaping, which it would if it were pasted into the document.
QCoro::Task<NewsComment> StudyApi::commentNews(QString postId, QString body)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"postId"_s, postId}, {u"body"_s, body}};
    const QJsonObject data
        = co_await m_graphql.query(u"mutation ($postId: String!, $body: String!) {"
                                   u" Quorvel_tutorCommentNews(postId: $postId, body: $body) { "_s
                + kCommentSelection + u" } }"_s,
            variables);
    // The returned comment carries its own id, which deleteMyNewsComment needs later.
    co_return NewsComment::fromJson(read::rootObject(data, u"Quorvel_tutorCommentNews"));
}

// Pages through the comments of one post, 30 at a time: skip 30 asks for the second page. The
// total lets a caller tell whether more remain.
QCoro::Task<NewsCommentPage> StudyApi::myNewsComments(QString postId, qint64 skip)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"postId"_s, postId}, {u"skip"_s, skip}, {u"take"_s, kCommentsPageSize}};
    const QJsonObject data = co_await m_graphql.query(
        u"query ($postId: String!, $skip: Int!, $take: Int!) {"
        u" Quorvel_tutorMyNewsComments(postId: $postId, skip: $skip, take: $take) { items { "_s
            + kCommentSelection + u" } total } }"_s,
        variables);
    co_return NewsCommentPage::fromJson(read::rootObject(data, u"Quorvel_tutorMyNewsComments"));
}

// Needs only the comment id, not the post. Success shows solely in the absence of an exception, as
// the answer is thrown away.
QCoro::Task<void> StudyApi::deleteMyNewsComment(QString commentId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"commentId"_s, commentId}};
    co_await m_graphql.query(
        u"mutation ($commentId: String!) { Quorvel_tutorDeleteMyNewsComment(commentId: $commentId) }"_s,
        variables);
}

// Needs both ids, the attachment's and its post's. The result is the same type openMaterial gives,
// so one viewer can take either, but no note body is asked for.
QCoro::Task<OpenedMaterial> StudyApi::openNewsAttachment(QString postId, QString attachmentId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"postId"_s, postId}, {u"attachmentId"_s, attachmentId}};
    const QJsonObject data = co_await m_graphql.query(
        u"mutation ($postId: String!, $attachmentId: String!) {"
        u" Quorvel_tutorOpenNewsAttachment(postId: $postId, attachmentId: $attachmentId) { "_s
            + kOpenedSelection + u" } }"_s,
        variables);
    co_return OpenedMaterial::fromJson(read::rootObject(data, u"Quorvel_tutorOpenNewsAttachment"));
}

// Shorts.

QCoro::Task<std::optional<ShortsPage>> StudyApi::myShorts(qint64 skip)
{
    // Held for the same reason as in the other calls: sending works through this object while the
    // coroutine is suspended.
    const auto keep = shared_from_this();
    const SchemaGap gap;
    // Besides the page, the answer brings the unwatched count and the coaching name, which belong
    // to the feed and not to any one short.
    const Request request{
        u"query ($skip: Int!, $take: Int!) { Quorvel_tutorMyShorts(skip: $skip, take: $take) { items { "_s
            + kShortSelection + u" } total unwatched coachingName } }"_s,
        QJsonObject{{u"skip"_s, skip}, {u"take"_s, kShortsPageSize}}};
    const std::optional<QJsonObject> data = co_await orNone(gap, sending(request));
    // Tested before the reader runs, as dereferencing an empty optional is undefined behaviour.
    if (!data)
        co_return std::nullopt;
    co_return ShortsPage::fromJson(read::rootObject(*data, u"Quorvel_tutorMyShorts"));
}

// Reads one short by id with the feed's own selection. It throws on failure, where the feed would
// give nullopt.
QCoro::Task<MyShort> StudyApi::myShort(QString shortId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"shortId"_s, shortId}};
    const QJsonObject data
        = co_await m_graphql.query(u"query ($shortId: String!) { Quorvel_tutorMyShort(shortId: $shortId) { "_s
                + kShortSelection + u" } }"_s,
            variables);
    co_return MyShort::fromJson(read::rootObject(data, u"Quorvel_tutorMyShort"));
}

// A separate mutation from reading the short: the feed brings the poster and the counts, and this
// brings the addresses for playing it, along with expiresAt. An address kept past that time has to
// be asked for again.
QCoro::Task<OpenedMaterial> StudyApi::openShort(QString shortId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"shortId"_s, shortId}};
    const QJsonObject data = co_await m_graphql.query(
        u"mutation ($shortId: String!) { Quorvel_tutorOpenShort(shortId: $shortId) { "_s + kOpenedSelection
            + u" } }"_s,
        variables);
    co_return OpenedMaterial::fromJson(read::rootObject(data, u"Quorvel_tutorOpenShort"));
}

// Seconds go out as a Float, fractions included, while saveWatchProgress for lessons sends whole
// Int seconds. The order of the variables does not matter, as they are matched by name.
QCoro::Task<void> StudyApi::watchShort(QString shortId, bool completed, double seconds)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{
        {u"shortId"_s, shortId}, {u"seconds"_s, seconds}, {u"completed"_s, completed}};
    co_await m_graphql.query(u"mutation ($shortId: String!, $seconds: Float!, $completed: Boolean!) {"
                             u" Quorvel_tutorWatchShort(shortId: $shortId, seconds: $seconds,"
                             u" completed: $completed) }"_s,
        variables);
}

// Works like likeNews, with the wanted state sent and the like count coming back for the screen.
QCoro::Task<LikeAnswer> StudyApi::likeShort(QString shortId, bool liked)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"shortId"_s, shortId}, {u"liked"_s, liked}};
    const QJsonObject data = co_await m_graphql.query(
        u"mutation ($shortId: String!, $liked: Boolean!) {"
        u" Quorvel_tutorLikeShort(shortId: $shortId, liked: $liked) { liked likes } }"_s,
        variables);
    co_return LikeAnswer::fromJson(read::rootObject(data, u"Quorvel_tutorLikeShort"), liked);
}

// Returns the same text and link pair as shareNews, so both can feed one share dialog.
QCoro::Task<ShareAnswer> StudyApi::shareShort(QString shortId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"shortId"_s, shortId}};
    const QJsonObject data = co_await m_graphql.query(
        u"mutation ($shortId: String!) { Quorvel_tutorShareShort(shortId: $shortId) { text link } }"_s,
        variables);
    co_return ShareAnswer::fromJson(read::rootObject(data, u"Quorvel_tutorShareShort"));
}

// Reads into NewsComment although it belongs to a short; the two differ only in which mutation
// makes them.
QCoro::Task<NewsComment> StudyApi::commentShort(QString shortId, QString body)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"shortId"_s, shortId}, {u"body"_s, body}};
    const QJsonObject data
        = co_await m_graphql.query(u"mutation ($shortId: String!, $body: String!) {"
                                   u" Quorvel_tutorCommentShort(shortId: $shortId, body: $body) { "_s
                + kCommentSelection + u" } }"_s,
            variables);
    co_return NewsComment::fromJson(read::rootObject(data, u"Quorvel_tutorCommentShort"));
}

// Same page size and record type as for posts, but the id here must be a short's.
QCoro::Task<NewsCommentPage> StudyApi::myShortComments(QString shortId, qint64 skip)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"shortId"_s, shortId}, {u"skip"_s, skip}, {u"take"_s, kCommentsPageSize}};
    const QJsonObject data = co_await m_graphql.query(
        u"query ($shortId: String!, $skip: Int!, $take: Int!) {"
        u" Quorvel_tutorMyShortComments(shortId: $shortId, skip: $skip, take: $take) { items { "_s
            + kCommentSelection + u" } total } }"_s,
        variables);
    co_return NewsCommentPage::fromJson(read::rootObject(data, u"Quorvel_tutorMyShortComments"));
}

// Comments on shorts have a delete mutation of their own, so the caller must know which kind a
// comment is; the id alone is not enough to pick the right call.
QCoro::Task<void> StudyApi::deleteMyShortComment(QString commentId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"commentId"_s, commentId}};
    co_await m_graphql.query(
        u"mutation ($commentId: String!) { Quorvel_tutorDeleteMyShortComment(commentId: $commentId) }"_s,
        variables);
}

// Gallery.

QCoro::Task<std::optional<QList<GalleryAlbum>>> StudyApi::myGallery()
{
    // Covers the wait for the answer as well as the reading after it.
    const auto keep = shared_from_this();
    const SchemaGap gap;
    const Request request{u"{ Quorvel_tutorMyGallery { "_s + kAlbumSelection + u" } }"_s, QJsonObject()};
    const std::optional<QJsonObject> data = co_await orNone(gap, sending(request));
    // nullopt says the gallery is not offered, an empty list says it has no albums yet.
    if (!data)
        co_return std::nullopt;
    // rootList picks the list out of the answer, and strictRecordList turns it into albums under
    // the same root name.
    co_return read::strictRecordList<GalleryAlbum>(
        QJsonValue(read::rootList(*data, u"Quorvel_tutorMyGallery")), u"Quorvel_tutorMyGallery");
}

// Brings the album and its items in one answer, with no paging, so a large album arrives whole.
// The album part repeats the list's selection, which lets the screen open from an id alone.
QCoro::Task<GalleryAlbumItems> StudyApi::myGalleryAlbum(QString albumId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"albumId"_s, albumId}};
    const QJsonObject data = co_await m_graphql.query(
        u"query ($albumId: String!) { Quorvel_tutorMyGalleryAlbum(albumId: $albumId) { album { "_s
            + kAlbumSelection
            + u" } items { id albumId kind imageUrl libraryItemId youtubeVideoId caption order status"
              u" posterUrl durationSeconds available } } }"_s,
        variables);
    co_return GalleryAlbumItems::fromJson(read::rootObject(data, u"Quorvel_tutorMyGalleryAlbum"));
}

// Opened by the item's own id, not by its libraryItemId. Like the other two openings here it gives
// an OpenedMaterial without a note body and has no smaller document to fall back on.
QCoro::Task<OpenedMaterial> StudyApi::openGalleryVideo(QString itemId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"itemId"_s, itemId}};
    const QJsonObject data = co_await m_graphql.query(
        u"mutation ($itemId: String!) { Quorvel_tutorOpenGalleryVideo(itemId: $itemId) { "_s
            + kOpenedSelection + u" } }"_s,
        variables);
    co_return OpenedMaterial::fromJson(read::rootObject(data, u"Quorvel_tutorOpenGalleryVideo"));
}

} // namespace qv
