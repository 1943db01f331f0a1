#include "gallery_albums.h"

#include "shown_item.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Keeps the Today tab's gallery strip in view, at the bottom, also when a new
// width lays the tab out anew.
void galleryShowTodayStrip(QQuickItem *content)
{
    QQuickItem *list = qvtest::shownItem(content, u"todayList"_s);
    if (!list)
        return;
    const QPointer<QQuickItem> flickable = list;
    const auto place = [flickable] {
        if (!flickable)
            return;
        QQuickItem *strip = qvtest::shownItem(flickable, u"home-gallery"_s);
        auto *inside = flickable->property("contentItem").value<QQuickItem *>();
        if (!strip || !inside)
            return;
        const double room = flickable->property("contentHeight").toDouble() - flickable->height();
        const double top
            = strip->mapToItem(inside, QPointF(0, strip->height())).y() + 24 - flickable->height();
        flickable->setProperty("contentY", std::clamp(top, 0.0, std::max(0.0, room)));
    };
    // Placed again before each frame, once its layout is done: a place that
    // has not moved changes nothing.
    if (QQuickWindow *window = list->window())
        QObject::connect(window, &QQuickWindow::afterAnimating, list, place);
    place();
}

} // namespace

QList<ScreenShot> galleryShots()
{
    return {
        {u"/gallery"_s, {}, true, true},
        {u"/gallery/album-annual-day"_s, u"gallery-album"_s, true, true},
        {u"/gallery/album-science-fair"_s, u"gallery-album-hosted"_s, true, false},
        {u"/gallery/album-felicitation"_s, u"gallery-album-preparing"_s, true, false},
        {u"/gallery/album-sports-day"_s, u"gallery-album-empty"_s, true, true},
        {u"/"_s, u"today-gallery"_s, true, true, galleryShowTodayStrip, true},
    };
}
