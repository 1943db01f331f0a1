#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <optional>

// The coaching's news feed: posts with their attachments and comments. The
// comment records serve the short videos too.
namespace qv {

// The video service's hosts. Every thumbnail and watch address of a video
// hosted there is built from these two.
inline constexpr QStringView kYoutubeImageHost = u"i.ytimg.com";
inline constexpr QStringView kYoutubeWatchHost = u"www.youtube.com";

// The high-quality default thumbnail of a video on the video service; the
// id goes in as one encoded path segment.
QString youtubeThumbnail(const QString &videoId);
// The video service's watch page of a video ("/watch?v=<id>").
QUrl youtubeWatchUri(const QString &videoId);

// The kind of a news attachment or gallery item.
enum class MediaKind { Photo, Video, Document, Youtube, Link, Other };

// Upper-cased (not trimmed) and compared exactly; null reads as "" and so
// as `Other`. A value that is no text throws ModelReadException.
MediaKind parseMediaKind(const QJsonValue &value);

// One attachment of a news post.
struct NewsAttachment
{
    QString id;
    MediaKind kind = MediaKind::Other;
    std::optional<QString> imageUrl;
    std::optional<QString> youtubeVideoId;
    std::optional<QString> url;
    std::optional<QString> title;
    // As the server wrote it, untrimmed ("PROCESSING" while it is prepared).
    std::optional<QString> status;
    std::optional<QString> posterUrl;
    std::optional<double> durationSeconds;
    qint64 pageCount = 0;
    std::optional<QString> fileName;
    bool available = true;

    // The picture to show: a photo's image, a video's poster, a hosted
    // video's thumbnail; none for every other kind.
    std::optional<QString> picture() const;
    // Not yet available because the coaching's upload is still processed.
    bool preparing() const;

    static NewsAttachment fromJson(const QJsonObject &json);
};

// One post of the news feed.
struct NewsPost
{
    QString id;
    QString title;
    std::optional<QString> body;
    QList<NewsAttachment> attachments;
    // The epoch when the server gave no readable time.
    QDateTime publishedAt;
    bool pinned = false;
    bool commentsOn = true;
    bool read = false;
    bool liked = false;
    qint64 likes = 0;
    qint64 comments = 0;

    // What a screen changes locally after a successful call; fields left
    // out stay as they are.
    struct Changes
    {
        std::optional<qint64> comments = {};
        std::optional<bool> liked = {};
        std::optional<qint64> likes = {};
        std::optional<bool> read = {};
    };
    NewsPost copyWith(const Changes &changes) const;

    // The photo attachments that have an image, in order.
    QList<NewsAttachment> photos() const;
    // The first photo's image; else the first picture of any attachment.
    std::optional<QString> cover() const;

    static NewsPost fromJson(const QJsonObject &json);
};

// A page of the news feed.
struct NewsPage
{
    QList<NewsPost> items;
    // Posts in all pages.
    qint64 total = 0;
    qint64 unread = 0;

    static NewsPage fromJson(const QJsonObject &json);
};

// A comment on a news post or on a short video.
struct NewsComment
{
    QString id;
    // Written by the coaching rather than by a student.
    bool byStaff = false;
    std::optional<QString> studentId;
    // Trimmed; "" when the server gave none.
    QString name;
    QString body;
    QDateTime at;
    bool mine = false;

    static NewsComment fromJson(const QJsonObject &json);
};

// A page of comments of a post or a short.
struct NewsCommentPage
{
    QList<NewsComment> items;
    qint64 total = 0;

    static NewsCommentPage fromJson(const QJsonObject &json);
};

// The answer to a like: the state the server keeps and the new count.
struct LikeAnswer
{
    bool liked = false;
    qint64 likes = 0;

    // A missing "liked" takes `requested`, the state the student asked for.
    static LikeAnswer fromJson(const QJsonObject &json, bool requested);

    friend bool operator==(const LikeAnswer &, const LikeAnswer &) = default;
};

// The answer to a share: the text to pass on and its address, if any.
struct ShareAnswer
{
    // Trimmed; none when blank.
    std::optional<QString> link;
    QString text;

    static ShareAnswer fromJson(const QJsonObject &json);
};

} // namespace qv
