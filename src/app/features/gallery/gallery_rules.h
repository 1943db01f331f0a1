#pragma once

#include "api/gallery_models.h"
#include "ui/kit_language.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// The gallery's rules: an album's counts line, what an item's tile shows and
// what a tap on it does.
namespace qv {

// "3 photos · 1 video": the photos and the videos, each only when above 0,
// "1 photo" / "1 video" for exactly one; empty when the album has neither.
QString albumCounts(const GalleryAlbum &album, Language language);

// The picture an item shows: a photo's image, a video's poster, a hosted
// video's thumbnail; none otherwise.
std::optional<QString> galleryItemPicture(const GalleryItem &item);

// Still being prepared: not available and marked "PROCESSING".
bool galleryItemPreparing(const GalleryItem &item);

// The pill on a tile that cannot be opened: "Being prepared" while it is
// prepared, else "Not available"; empty for an available item.
QString galleryItemPill(const GalleryItem &item, Language language);

// The circle over a video's or a hosted video's tile (ARGB): red for a hosted
// video, violet for a video, black at 45 % when not available; none for
// other kinds.
std::optional<quint32> galleryPlayCircle(const GalleryItem &item);

// One page of the photo viewer.
struct GalleryPhoto
{
    QString caption;
    QString address;

    bool operator==(const GalleryPhoto &) const = default;
};

// What a tap on an item does.
struct GalleryOpening
{
    enum class Kind {
        Nothing,
        // Say `message`.
        Message,
        // The photo viewer over `photos`, starting at `index`.
        Photos,
        // Push `route`.
        Route,
        // Open `link` outside the app.
        Link,
    };
    enum class Message { Preparing, NotAvailable };

    Kind kind = Kind::Nothing;
    Message message = Message::NotAvailable;
    QList<GalleryPhoto> photos;
    int index = 0;
    QString route;
    QUrl link;

    bool operator==(const GalleryOpening &) const = default;
};

// A tap on `tapped` of album `albumId`, whose items are `items` in their
// order. An item that is not available only says why. A photo opens the
// viewer over the album's photos that have an image, at the tapped one's
// place; a photo without an image has no page there and opens nothing. A
// video opens its player route; a hosted video with an id its watch page.
GalleryOpening openGalleryItem(
    const QString &albumId, const QList<GalleryItem> &items, const GalleryItem &tapped);

// The text of an opening's message in `language`.
QString galleryMessageText(GalleryOpening::Message message, Language language);

} // namespace qv
