#include "gallery_albums.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The first visible item named `name` under `item`; a page still fading in
// counts, so its list is found before it is fully shown.
QQuickItem *galleryVisibleItem(QQuickItem *item, const QString &name)
{
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = galleryVisibleItem(child, name))
            return found;
    }
    return nullptr;
}

// Keeps the item named `name` of the list named `listName` in view, also when a new width lays the page out
// anew.
void galleryKeepInView(QQuickItem *content, const QString &listName, const QString &name)
{
    QQuickItem *list = galleryVisibleItem(content, listName);
    if (!list)
        return;
    const QPointer<QQuickItem> flickable = list;
    const auto place = [flickable, name] {
        if (!flickable)
            return;
        QQuickItem *target = galleryVisibleItem(flickable, name);
        auto *inside = flickable->property("contentItem").value<QQuickItem *>();
        if (!target || !inside)
            return;
        const double room = flickable->property("contentHeight").toDouble() - flickable->height();
        const double top
            = target->mapToItem(inside, QPointF(0, target->height())).y() + 24 - flickable->height();
        flickable->setProperty("contentY", std::clamp(top, 0.0, std::max(0.0, room)));
    };
    // Placed again before each frame, once its layout is done: a place that
    // has not moved changes nothing.
    if (QQuickWindow *window = list->window())
        QObject::connect(window, &QQuickWindow::afterAnimating, list, place);
    place();
}

void galleryShowTodayStrip(QQuickItem *content)
{
    galleryKeepInView(content, u"todayList"_s, u"home-gallery"_s);
}

void galleryShowPreparingVideo(QQuickItem *content)
{
    galleryKeepInView(content, u"album-items"_s, u"gallery-item-felicitation-video"_s);
}

} // namespace

QList<ScreenShot> galleryShots()
{
    return {
        {u"/gallery"_s, {}, true, true},
        {u"/gallery/album-annual-day"_s, u"gallery-album"_s, true, true},
        {u"/gallery/album-felicitation"_s, u"gallery-album-preparing"_s, true, false,
            galleryShowPreparingVideo},
        {u"/gallery/album-sports-day"_s, u"gallery-album-empty"_s, true, true},
        {u"/"_s, u"today-gallery"_s, true, true, galleryShowTodayStrip, true},
    };
}
