/*
 * Pure rules behind the post page: how an attachment is titled, drawn and opened, what a share
 * passes on, and how a like looks before the server answers. Nothing here keeps state or acts:
 * `openingOf` only describes a step with its data, and the caller carries it out. Translated texts
 * go through `postText` in the language passed in. The subtitle, the colour and the opening test
 * availability before the kind, so an unavailable attachment never yields a route or an address.
 */
#include "features/news/news_post_rules.h"

#include "routing/route_table.h"

#include <algorithm>
#include <cmath>

namespace qv::newsPost {

namespace {

QString postText(Language language, const char *source)
{
    // The context must match the one in the QT_TRANSLATE_NOOP marks below, or the lookup would
    // miss their translations.
    return textIn(language, "qv::NewsPost", source);
}

} // namespace

QString clockText(double seconds)
{
    // Rounded before it is split, so 59.6 gives 1:00 and not 0:60. Negative input counts as 0.
    const qint64 whole = std::llround(std::max(0.0, seconds));
    const qint64 hours = whole / 3600;
    const qint64 minutes = (whole % 3600) / 60;
    const QString secs = QStringLiteral("%1").arg(whole % 60, 2, 10, QLatin1Char('0'));
    // Minutes are padded only behind hours: 65 seconds give 1:05, 3725 give 1:02:05.
    if (hours == 0)
        return QStringLiteral("%1:%2").arg(minutes).arg(secs);
    return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(secs);
}

int photoColumns(qint64 photoCount)
{
    // Two photos fill one row and four fill two rows of two, where three columns would leave gaps.
    return photoCount == 2 || photoCount == 4 ? 2 : 3;
}

QString attachmentTitle(const NewsAttachment &attachment, Language language)
{
    if (attachment.title)
        return *attachment.title;
    if (attachment.fileName)
        return *attachment.fileName;
    switch (attachment.kind) {
    case MediaKind::Video:
        return postText(language, QT_TRANSLATE_NOOP("qv::NewsPost", "Video"));
    case MediaKind::Document:
        return postText(language, QT_TRANSLATE_NOOP("qv::NewsPost", "Document"));
    case MediaKind::Youtube:
        return postText(language, QT_TRANSLATE_NOOP("qv::NewsPost", "Watch on YouTube"));
    default:
        return attachment.url ? *attachment.url
                              : postText(language, QT_TRANSLATE_NOOP("qv::NewsPost", "Open link"));
    }
}

QString attachmentSubtitle(const NewsAttachment &attachment, Language language)
{
    if (!attachment.available) {
        return attachment.preparing()
            ? postText(language, QT_TRANSLATE_NOOP("qv::NewsPost", "Being prepared"))
            : postText(language, QT_TRANSLATE_NOOP("qv::NewsPost", "Not available"));
    }
    switch (attachment.kind) {
    case MediaKind::Video: {
        const QString video = postText(language, QT_TRANSLATE_NOOP("qv::NewsPost", "Video"));
        // 125 seconds give "Video · 2:05"; without a duration the word stands alone.
        return attachment.durationSeconds
            ? video + QStringLiteral(" · ") + clockText(*attachment.durationSeconds)
            : video;
    }
    case MediaKind::Document:
        // A count below 1 is treated as unknown, so no number is shown.
        if (attachment.pageCount < 1)
            return postText(language, QT_TRANSLATE_NOOP("qv::NewsPost", "Document"));
        if (attachment.pageCount == 1)
            return postText(language, QT_TRANSLATE_NOOP("qv::NewsPost", "1 page"));
        return postText(language, QT_TRANSLATE_NOOP("qv::NewsPost", "%1 pages")).arg(attachment.pageCount);
    case MediaKind::Youtube:
        return postText(language, QT_TRANSLATE_NOOP("qv::NewsPost", "Watch on YouTube"));
    default:
        // The title may already be the whole address, so only the host stands here. Text without a
        // host gives an empty line.
        return attachment.url ? QUrl(*attachment.url).host() : QString();
    }
}

bool picturedTile(const NewsAttachment &attachment)
{
    // A video without a picture is not pictured, and `attachments` then leaves the row's picture
    // empty.
    return (attachment.kind == MediaKind::Video || attachment.kind == MediaKind::Youtube)
        && attachment.picture().has_value();
}

QString kindIcon(MediaKind kind)
{
    // These names differ from those `newsKindIcon` gives the feed's cards, so a new kind needs an
    // entry in both.
    switch (kind) {
    case MediaKind::Video:
        return QStringLiteral("play_circle");
    case MediaKind::Document:
        return QStringLiteral("description");
    case MediaKind::Youtube:
        return QStringLiteral("smart_display");
    case MediaKind::Link:
        return QStringLiteral("link");
    default:
        return QStringLiteral("attach_file");
    }
}

// The leading FF is the alpha: the caller reads the value with `QColor::fromRgba`, where a colour
// without it would be fully transparent.
quint32 kindColour(const NewsAttachment &attachment)
{
    // The kit's faint grey, blue, the video site's red, violet and coral.
    if (!attachment.available)
        return 0xFFA19EB3;
    switch (attachment.kind) {
    case MediaKind::Document:
        return 0xFF1B9BC0;
    case MediaKind::Youtube:
        return 0xFFE62117;
    case MediaKind::Link:
        return 0xFF6A5ACD;
    default:
        return 0xFFFF7E6B;
    }
}

bool opensOutside(MediaKind kind)
{
    // Has to name the same kinds that `openingOf` sends outside, or the tile would announce the
    // wrong way of opening.
    return kind == MediaKind::Link || kind == MediaKind::Youtube;
}

Opening openingOf(const QString &postId, const NewsAttachment &attachment)
{
    using Action = Opening::Action;
    if (!attachment.available) {
        return {.action = Action::Say,
            .message = attachment.preparing() ? Opening::Message::Preparing : Opening::Message::NotAvailable};
    }
    switch (attachment.kind) {
    case MediaKind::Video:
    case MediaKind::Document:
        return {.action = Action::Push,
            .route = pathFor(QStringLiteral("/news/:postId/open/:attachmentId"),
                {{QStringLiteral("postId"), postId}, {QStringLiteral("attachmentId"), attachment.id}})};
    case MediaKind::Youtube:
    case MediaKind::Link: {
        QUrl address;
        // A video id wins over the attachment's own address, which serves as the fallback. With
        // neither, the address stays empty.
        if (attachment.kind == MediaKind::Youtube && attachment.youtubeVideoId)
            address = youtubeWatchUri(*attachment.youtubeVideoId);
        else if (attachment.url)
            address = QUrl(*attachment.url);
        const QString scheme = address.scheme().toLower();
        // An empty address ends here as well, having no scheme. Only http and https reach the link
        // opener; a mailto address, for one, is answered with "Not available".
        if (!address.isValid() || (scheme != u"https" && scheme != u"http"))
            return {.action = Action::Say, .message = Opening::Message::NotAvailable};
        return {.action = Action::OpenOutside, .address = address};
    }
    default:
        return {};
    }
}

QString openingText(Opening::Message message, Language language)
{
    switch (message) {
    case Opening::Message::Preparing:
        return postText(language,
            QT_TRANSLATE_NOOP(
                "qv::NewsPost", "This is still being prepared. Please try again a little later."));
    case Opening::Message::NotAvailable:
        return postText(language, QT_TRANSLATE_NOOP("qv::NewsPost", "Not available"));
    default:
        return {};
    }
}

QString shareMessage(const ShareAnswer &answer)
{
    // The link is added only when the text does not contain it yet, so it is not sent twice.
    // Otherwise it follows after a blank line.
    if (!answer.link || answer.text.contains(*answer.link))
        return answer.text;
    return answer.text + QStringLiteral("\n\n") + *answer.link;
}

NewsPost likedAtOnce(const NewsPost &post)
{
    const bool wanted = !post.liked;
    // 4 likes become 5 when liking and 5 become 4 when taking it back; a liked post with 0 stays
    // at 0. `likeNow` sends the new `liked` value to the server as the wanted state.
    const qint64 likes = wanted ? post.likes + 1 : std::max<qint64>(0, post.likes - 1);
    return post.copyWith({.liked = wanted, .likes = likes, .read = true});
}

} // namespace qv::newsPost
