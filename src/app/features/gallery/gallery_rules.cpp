/*
 * Decides what the gallery says and does, without side effects: the texts and play circle of a
 * tile, and the outcome of a tap. openGalleryItem() describes that outcome as a GalleryOpening for
 * the caller to carry out, filling in the fields that belong to its kind. An item that is not
 * available is settled first, before its media kind matters.
 */
#include "features/gallery/gallery_rules.h"

#include "routing/route_table.h"

namespace qv {

namespace {

// The context has to match the one in the QT_TRANSLATE_NOOP marks below, which just tag the
// literals for extraction; the lookup happens here.
QString galleryText(Language language, const char *source)
{
    return textIn(language, "qv::Gallery", source);
}

} // namespace

QString albumCounts(const GalleryAlbum &album, Language language)
{
    // Joining the parts keeps the separator out when one is absent: 0 photos and 2 videos give "2
    // videos".
    QStringList parts;
    if (album.photos > 0)
        parts.append(album.photos == 1
                ? galleryText(language, QT_TRANSLATE_NOOP("qv::Gallery", "1 photo"))
                : galleryText(language, QT_TRANSLATE_NOOP("qv::Gallery", "%1 photos")).arg(album.photos));
    if (album.videos > 0)
        parts.append(album.videos == 1
                ? galleryText(language, QT_TRANSLATE_NOOP("qv::Gallery", "1 video"))
                : galleryText(language, QT_TRANSLATE_NOOP("qv::Gallery", "%1 videos")).arg(album.videos));
    return parts.join(QStringLiteral(" · "));
}

std::optional<QString> galleryItemPicture(const GalleryItem &item)
{
    // The same rule as a news attachment's picture.
    NewsAttachment same;
    same.kind = item.kind;
    same.imageUrl = item.imageUrl;
    same.posterUrl = item.posterUrl;
    same.youtubeVideoId = item.youtubeVideoId;
    return same.picture();
}

bool galleryItemPreparing(const GalleryItem &item)
{
    // Availability wins over status: an available item still marked PROCESSING is not preparing.
    return !item.available && item.status == QStringLiteral("PROCESSING");
}

QString galleryItemPill(const GalleryItem &item, Language language)
{
    if (item.available)
        return {};
    return galleryItemPreparing(item)
        ? galleryText(language, QT_TRANSLATE_NOOP("qv::Gallery", "Being prepared"))
        : galleryText(language, QT_TRANSLATE_NOOP("qv::Gallery", "Not available"));
}

std::optional<quint32> galleryPlayCircle(const GalleryItem &item)
{
    if (item.kind != MediaKind::Video && item.kind != MediaKind::Youtube)
        return std::nullopt;
    // The alpha byte 0x73 is 115 of 255, about 45 %, while the colours below are opaque.
    if (!item.available)
        return 0x73000000;
    return item.kind == MediaKind::Youtube ? 0xFFE62117 : 0xFF6A5ACD;
}

GalleryOpening openGalleryItem(
    const QString &albumId, const QList<GalleryItem> &items, const GalleryItem &tapped)
{
    GalleryOpening opening;
    if (!tapped.available) {
        opening.kind = GalleryOpening::Kind::Message;
        opening.message = galleryItemPreparing(tapped) ? GalleryOpening::Message::Preparing
                                                       : GalleryOpening::Message::NotAvailable;
        return opening;
    }
    switch (tapped.kind) {
    case MediaKind::Photo: {
        // The opening still has the kind Nothing here, so the tap has no effect.
        if (!tapped.imageUrl)
            return opening;
        for (const GalleryItem &item : items) {
            if (item.kind != MediaKind::Photo || !item.imageUrl)
                continue;
            // Taken before appending, so the size is the tapped photo's own position. With photo
            // A, a video, a photo without an image and photo D, tapping D gives the pages A and D
            // and index 1, not 3.
            if (item.id == tapped.id)
                opening.index = int(opening.photos.size());
            opening.photos.append({item.caption.value_or(QString()), *item.imageUrl});
        }
        opening.kind = GalleryOpening::Kind::Photos;
        return opening;
    }
    case MediaKind::Video:
        opening.kind = GalleryOpening::Kind::Route;
        opening.route = pathFor(QStringLiteral("/gallery/:albumId/video/:itemId"),
            {{QStringLiteral("albumId"), albumId}, {QStringLiteral("itemId"), tapped.id}});
        return opening;
    case MediaKind::Youtube:
        if (!tapped.youtubeVideoId)
            return opening;
        opening.kind = GalleryOpening::Kind::Link;
        opening.link = youtubeWatchUri(*tapped.youtubeVideoId);
        return opening;
    case MediaKind::Document:
    case MediaKind::Link:
    case MediaKind::Other:
        break;
    }
    return opening;
}

QString galleryMessageText(GalleryOpening::Message message, Language language)
{
    if (message == GalleryOpening::Message::Preparing)
        return galleryText(language,
            QT_TRANSLATE_NOOP(
                "qv::Gallery", "This is still being prepared. Please try again a little later."));
    return galleryText(language, QT_TRANSLATE_NOOP("qv::Gallery", "Not available"));
}

} // namespace qv
