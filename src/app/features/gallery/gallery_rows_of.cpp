/*
 * Converts gallery models into the flat rows QML shows, taking texts and colours from the gallery
 * rules and passing picture addresses through the given resolver. Nothing is kept between calls.
 */
#include "features/gallery/gallery_rows_of.h"

#include "features/gallery/gallery_rules.h"
#include "routing/route_table.h"

namespace qv {

QString galleryAddress(const QString &address, const GalleryResolve &resolve)
{
    // An empty std::function would throw when called, so the address is then returned unchanged.
    return resolve ? resolve(address).toString() : address;
}

GalleryAlbumRow galleryAlbumRow(const GalleryAlbum &album, const GalleryResolve &resolve, Language language)
{
    return {.id = album.id,
        .title = album.title,
        .counts = albumCounts(album, language),
        .cover = album.coverUrl ? galleryAddress(*album.coverUrl, resolve) : QString(),
        .route = pathFor(QStringLiteral("/gallery/:albumId"), {{QStringLiteral("albumId"), album.id}})};
}

GalleryItemRow galleryItemRow(const GalleryItem &item, const GalleryResolve &resolve, Language language)
{
    const std::optional<QString> picture = galleryItemPicture(item);
    const std::optional<quint32> circle = galleryPlayCircle(item);
    // Playable follows from having a circle, so the two cannot disagree; without one the colour is
    // the invalid default QColor.
    return {.id = item.id,
        .caption = item.caption.value_or(QString()),
        .picture = picture ? galleryAddress(*picture, resolve) : QString(),
        .playable = circle.has_value(),
        .circle = circle ? QColor::fromRgba(*circle) : QColor(),
        .available = item.available,
        .pill = galleryItemPill(item, language)};
}

} // namespace qv
