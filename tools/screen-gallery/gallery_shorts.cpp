#include "gallery_shorts.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The first shown item named `name` in the visual tree under `item`.
QQuickItem *shortsShownItem(QQuickItem *item, const QString &name)
{
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = shortsShownItem(child, name))
            return found;
    }
    return nullptr;
}

// The Flickable that holds `item`, if any.
QQuickItem *shortsScroller(QQuickItem *item)
{
    for (QQuickItem *up = item ? item->parentItem() : nullptr; up; up = up->parentItem()) {
        if (up->inherits("QQuickFlickable"))
            return up;
    }
    return nullptr;
}

// Keeps the Today strip of shorts in view, also when a new width lays the
// tab out anew.
void showShortsStrip(QQuickItem *content)
{
    const QPointer<QQuickItem> root = content;
    const auto place = [root] {
        if (!root)
            return;
        QQuickItem *strip = shortsShownItem(root, u"home-shorts"_s);
        QQuickItem *flickable = shortsScroller(strip);
        if (!strip || !flickable)
            return;
        auto *inside = flickable->property("contentItem").value<QQuickItem *>();
        if (!inside)
            return;
        const double room = flickable->property("contentHeight").toDouble() - flickable->height();
        // Clear of the floating navigation bar of narrow windows.
        const double top
            = strip->mapToItem(inside, QPointF(0, strip->height())).y() + 110 - flickable->height();
        flickable->setProperty("contentY", std::clamp(top, 0.0, std::max(0.0, room)));
    };
    if (QQuickWindow *window = content->window())
        QObject::connect(window, &QQuickWindow::afterAnimating, content, place);
    place();
    // The posters come in one by one: the page is pictured once they are
    // all there.
    (void)QTest::qWaitFor(
        [root] {
            QQuickItem *strip = root ? shortsShownItem(root, u"home-shorts"_s) : nullptr;
            if (!strip)
                return false;
            const QList<QQuickItem *> pictures = strip->findChildren<QQuickItem *>(u"net-picture"_s);
            return !pictures.isEmpty()
                && std::all_of(pictures.cbegin(), pictures.cend(), [](QQuickItem *picture) {
                       return picture->property("status").toInt() != 2; // Image.Loading
                   });
        },
        10000);
}

// A coaching that has posted no shorts yet.
void emptyShortsFeed(QQuickItem *content)
{
    qv::StudentApp::of(content).services().data().myShorts().setValue(qv::ShortsPage{});
}

} // namespace

QList<ScreenShot> shortsShots()
{
    return {
        // The desktop Today pane's side column: the regular Today tab is
        // pictured by the Today area.
        {u"/"_s, u"today-shorts"_s, true, false, showShortsStrip},
        {.route = u"/shorts"_s,
            .name = u"shorts"_s,
            .narrow = true,
            .drawsWhileAlone = u"the short's video plays"_s},
        {u"/shorts"_s, u"shorts-empty"_s, true, true, emptyShortsFeed},
    };
}
