#pragma once

#include "api/gallery_models.h"
#include "features/gallery/gallery_rows.h"
#include "ui/kit_language.h"

#include <QUrl>

#include <functional>

namespace qv {

// Makes a backend address absolute; without it addresses stay as given.
using GalleryResolve = std::function<QUrl(const QString &)>;

// An album's card: its counts line in `language`, its cover made absolute and
// its page's route (the id as one segment).
GalleryAlbumRow galleryAlbumRow(const GalleryAlbum &album, const GalleryResolve &resolve, Language language);

// An item's tile, its picture made absolute.
GalleryItemRow galleryItemRow(const GalleryItem &item, const GalleryResolve &resolve, Language language);

// `address` made absolute by `resolve`.
QString galleryAddress(const QString &address, const GalleryResolve &resolve);

} // namespace qv
