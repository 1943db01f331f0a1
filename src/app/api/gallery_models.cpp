/*
 * Builds the gallery's records from JSON objects. Reading an album with its items hands the nested
 * "album" object to the album reader and the "items" entries to the item reader, then puts the
 * items in display order. The functions share no state and return their records by value.
 */
#include "api/gallery_models.h"

#include "api/model_reading.h"

#include <algorithm>

namespace qv {

GalleryAlbum GalleryAlbum::fromJson(const QJsonObject &json)
{
    GalleryAlbum album;
    album.id = read::requiredText(json, u"id");
    album.title = read::text(json, u"title");
    album.description = read::trimmedText(json, u"description");
    album.coverUrl = read::trimmedText(json, u"coverUrl");
    album.photos = read::count(json, u"photos");
    album.videos = read::count(json, u"videos");
    return album;
}

GalleryItem GalleryItem::fromJson(const QJsonObject &json)
{
    GalleryItem item;
    item.id = read::requiredText(json, u"id");
    // The value is read but not kept, as GalleryItem has no field for it; the same goes for
    // "libraryItemId" and "durationSeconds" below.
    read::optText(json, u"albumId");
    item.kind = parseMediaKind(json.value(u"kind"));
    item.imageUrl = read::trimmedText(json, u"imageUrl");
    read::trimmedText(json, u"libraryItemId");
    item.youtubeVideoId = read::trimmedText(json, u"youtubeVideoId");
    item.caption = read::trimmedText(json, u"caption");
    item.order = read::count(json, u"order");
    item.status = read::optText(json, u"status");
    item.posterUrl = read::trimmedText(json, u"posterUrl");
    read::optStrictAmount(json, u"durationSeconds");
    item.available = read::flag(json, u"available", true);
    return item;
}

GalleryAlbumItems GalleryAlbumItems::fromJson(const QJsonObject &json)
{
    GalleryAlbumItems album;
    album.album = GalleryAlbum::fromJson(read::requiredObject(json, u"album"));
    album.items = read::strictRecordList<GalleryItem>(json, u"items");
    // The sort is stable, so items with equal order keep the sequence they arrived in: orders 2,
    // 1, 1 become the two 1s as received, then 2.
    std::stable_sort(album.items.begin(), album.items.end(),
        [](const GalleryItem &a, const GalleryItem &b) { return a.order < b.order; });
    return album;
}

} // namespace qv
