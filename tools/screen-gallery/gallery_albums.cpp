/*
 * Lists the gallery's shots for the walk. Where a shot is about one particular item, its preparing
 * function passes keepInView the object names of the list and of that item, so these strings must
 * match the names in the QML.
 */
#include "gallery_albums.h"

#include "keep_in_view.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

void galleryShowTodayStrip(QQuickItem *content)
{
    keepInView(content, u"todayList"_s, u"home-gallery"_s, {.points = 24});
}

void galleryShowVideo(QQuickItem *content)
{
    keepInView(content, u"album-items"_s, u"gallery-item-annual-video"_s, {.points = 24});
}

void galleryShowPreparingVideo(QQuickItem *content)
{
    keepInView(content, u"album-items"_s, u"gallery-item-felicitation-video"_s, {.points = 24});
}

} // namespace

QList<ScreenShot> galleryShots()
{
    // The annual day album appears twice, as it opens and again at its video, so the two shots
    // need different names.
    return {
        {u"/gallery"_s, {}, true, true},
        {u"/gallery/album-annual-day"_s, u"gallery-album"_s, true, true},
        {u"/gallery/album-annual-day"_s, u"gallery-album-video"_s, true, false, galleryShowVideo},
        {u"/gallery/album-felicitation"_s, u"gallery-album-preparing"_s, true, false,
            galleryShowPreparingVideo},
        {u"/gallery/album-sports-day"_s, u"gallery-album-empty"_s, true, true},
        {u"/"_s, u"today-gallery"_s, true, true, galleryShowTodayStrip, true},
    };
}
