#pragma once

#include "api/news_models.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The coaching's photo and video gallery.
namespace qv {

// One album as the gallery lists it.
struct GalleryAlbum
{
    QString id;
    QString title;
    std::optional<QString> description;
    std::optional<QString> coverUrl;
    qint64 photos = 0;
    qint64 videos = 0;

    static GalleryAlbum fromJson(const QJsonObject &json);
};

// One photo or video of an album.
struct GalleryItem
{
    QString id;
    MediaKind kind = MediaKind::Other;
    std::optional<QString> imageUrl;
    std::optional<QString> youtubeVideoId;
    std::optional<QString> caption;
    // The album's order, smallest first.
    qint64 order = 0;
    // As the server wrote it ("PROCESSING" while a video is prepared).
    std::optional<QString> status;
    std::optional<QString> posterUrl;
    bool available = true;

    static GalleryItem fromJson(const QJsonObject &json);
};

// An album with its items.
struct GalleryAlbumItems
{
    GalleryAlbum album;
    // Sorted by `order`.
    QList<GalleryItem> items;

    static GalleryAlbumItems fromJson(const QJsonObject &json);
};

} // namespace qv
