/*
 * Turns the JSON of news answers into plain value records and derives from them what a post shows
 * as its picture. Control runs from the outer record inwards: a page names the post type to the
 * list reader, and a post names the attachment type. Nothing is shared between calls, so each
 * reader depends on its argument alone. A required id or a value of the wrong type can end the
 * reading, so a caller gets a whole record or an exception. Cover selection builds on the photo
 * list first and on each attachment's own picture after that.
 */
#include "api/news_models.h"

#include "api/model_reading.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The news readers are strict about times: a present value that is no text
// fails, an unreadable text is the epoch.
QDateTime epochMomentOf(const QJsonObject &json, QStringView key)
{
    // The fallback also covers a missing time, so the records can hold a plain QDateTime instead
    // of an optional.
    return read::strictMoment(json, key).value_or(epochMoment());
}

} // namespace

QString youtubeThumbnail(const QString &videoId)
{
    // Percent-encoding also covers the slash, so an id "a/b" becomes "a%2Fb" and cannot add a path
    // segment.
    return u"https://"_s + kYoutubeImageHost.toString() + u"/vi/"_s
        + QString::fromUtf8(QUrl::toPercentEncoding(videoId)) + u"/hqdefault.jpg"_s;
}

QUrl youtubeWatchUri(const QString &videoId)
{
    QUrl address;
    address.setScheme(u"https"_s);
    address.setHost(kYoutubeWatchHost.toString());
    // The path needs its leading slash: QUrl treats an address with a host and a relative path as
    // invalid.
    address.setPath(u"/watch"_s);
    // Encoded by hand: an id holding "&", "#" or "%" must stay one value.
    address.setQuery(u"v="_s + QString::fromUtf8(QUrl::toPercentEncoding(videoId)), QUrl::StrictMode);
    return address;
}

MediaKind parseMediaKind(const QJsonValue &value)
{
    // Stays empty for null and for a missing key. An empty text matches none of the names below
    // and so ends as Other, without an error.
    QString text;
    if (value.isString())
        text = value.toString().toUpper();
    else if (!value.isNull() && !value.isUndefined())
        read::fail(u"kind", "a text");
    // With the upper-casing above, "photo" gives Photo, while " photo" keeps its space and gives
    // Other. A kind the app does not know also becomes Other, so one new kind does not make the
    // whole post unreadable.
    if (text == u"PHOTO")
        return MediaKind::Photo;
    if (text == u"VIDEO")
        return MediaKind::Video;
    if (text == u"DOCUMENT")
        return MediaKind::Document;
    if (text == u"YOUTUBE")
        return MediaKind::Youtube;
    if (text == u"LINK")
        return MediaKind::Link;
    return MediaKind::Other;
}

std::optional<QString> NewsAttachment::picture() const
{
    // There is no default branch, so a compiler that checks enum switches can point here when a
    // kind is added.
    switch (kind) {
    case MediaKind::Photo:
        return imageUrl;
    case MediaKind::Video:
        return posterUrl;
    case MediaKind::Youtube:
        // A hosted video without an id has no picture; dereferencing the empty optional would be
        // undefined behaviour.
        if (youtubeVideoId)
            return youtubeThumbnail(*youtubeVideoId);
        return std::nullopt;
    case MediaKind::Document:
    case MediaKind::Link:
    case MediaKind::Other:
        break;
    }
    return std::nullopt;
}

bool NewsAttachment::preparing() const
{
    // Availability wins over the status text. The comparison is exact, so "processing" does not
    // count, and a missing status compares unequal.
    return !available && status == u"PROCESSING"_s;
}

NewsAttachment NewsAttachment::fromJson(const QJsonObject &json)
{
    NewsAttachment attachment;
    attachment.id = read::requiredText(json, u"id");
    attachment.kind = parseMediaKind(json.value(u"kind"));
    attachment.imageUrl = read::trimmedText(json, u"imageUrl");
    read::trimmedText(json, u"libraryItemId");
    attachment.youtubeVideoId = read::trimmedText(json, u"youtubeVideoId");
    attachment.url = read::trimmedText(json, u"url");
    attachment.title = read::trimmedText(json, u"title");
    attachment.status = read::optText(json, u"status");
    attachment.posterUrl = read::trimmedText(json, u"posterUrl");
    attachment.durationSeconds = read::optStrictAmount(json, u"durationSeconds");
    attachment.pageCount = read::count(json, u"pageCount");
    attachment.fileName = read::trimmedText(json, u"fileName");
    // A missing "available" counts as available, so an attachment is preparing only if the answer
    // says false outright.
    attachment.available = read::flag(json, u"available", true);
    return attachment;
}

// Starts from a full copy and replaces just the fields that are set, leaving this post untouched.
// The counts are new totals, not differences: with 4 likes, passing likes = 5 gives 5, not 9. An
// explicit false or 0 is a set value and does overwrite.
NewsPost NewsPost::copyWith(const Changes &changes) const
{
    NewsPost post = *this;
    post.comments = changes.comments.value_or(comments);
    post.liked = changes.liked.value_or(liked);
    post.likes = changes.likes.value_or(likes);
    post.read = changes.read.value_or(read);
    return post;
}

QList<NewsAttachment> NewsPost::photos() const
{
    QList<NewsAttachment> result;
    for (const NewsAttachment &attachment : attachments) {
        // The image check lets callers such as cover() rely on imageUrl being set in every entry.
        if (attachment.kind == MediaKind::Photo && attachment.imageUrl)
            result.append(attachment);
    }
    return result;
}

std::optional<QString> NewsPost::cover() const
{
    // Photos go first regardless of position: for a video with a poster followed by a photo with
    // an image, the cover is the photo's image.
    const QList<NewsAttachment> withPhoto = photos();
    if (!withPhoto.isEmpty())
        return withPhoto.first().imageUrl;
    // No photo with an image exists at this point, so a hit is a video's poster or a hosted
    // video's thumbnail, whichever comes first in the list.
    for (const NewsAttachment &attachment : attachments) {
        if (std::optional<QString> picture = attachment.picture())
            return picture;
    }
    return std::nullopt;
}

NewsPost NewsPost::fromJson(const QJsonObject &json)
{
    NewsPost post;
    post.id = read::requiredText(json, u"id");
    post.title = read::text(json, u"title");
    post.body = read::trimmedText(json, u"body");
    post.attachments = read::strictRecordList<NewsAttachment>(json, u"attachments");
    post.publishedAt = epochMomentOf(json, u"publishedAt");
    post.pinned = read::flag(json, u"pinned");
    post.commentsOn = read::flag(json, u"commentsOn", true);
    post.read = read::flag(json, u"read");
    post.liked = read::flag(json, u"liked");
    post.likes = read::count(json, u"likes");
    post.comments = read::count(json, u"comments");
    return post;
}

NewsPage NewsPage::fromJson(const QJsonObject &json)
{
    NewsPage page;
    page.items = read::strictRecordList<NewsPost>(json, u"items");
    page.total = read::count(json, u"total");
    page.unread = read::count(json, u"unread");
    return page;
}

NewsComment NewsComment::fromJson(const QJsonObject &json)
{
    NewsComment comment;
    comment.id = read::requiredText(json, u"id");
    // The value is not kept, but the call still rejects a "postId" that is neither text nor null.
    read::optText(json, u"postId");
    // Upper-casing makes "staff" and "Staff" count too. Any other author text leaves the comment
    // as a student's.
    comment.byStaff = read::text(json, u"author").toUpper() == u"STAFF"_s;
    comment.studentId = read::optText(json, u"studentId");
    comment.name = read::text(json, u"name").trimmed();
    comment.body = read::text(json, u"body");
    comment.at = epochMomentOf(json, u"at");
    comment.mine = read::flag(json, u"mine");
    return comment;
}

NewsCommentPage NewsCommentPage::fromJson(const QJsonObject &json)
{
    NewsCommentPage page;
    page.items = read::strictRecordList<NewsComment>(json, u"items");
    page.total = read::count(json, u"total");
    return page;
}

LikeAnswer LikeAnswer::fromJson(const QJsonObject &json, bool requested)
{
    // If "liked" is missing after a request to like, the result is liked = true together with the
    // server's count. The braces fill the members by position, so their order in the struct
    // matters here.
    return LikeAnswer{read::flag(json, u"liked", requested), read::count(json, u"likes")};
}

ShareAnswer ShareAnswer::fromJson(const QJsonObject &json)
{
    return ShareAnswer{read::trimmedText(json, u"link"), read::text(json, u"text")};
}

} // namespace qv
