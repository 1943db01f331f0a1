/*
 * Scrolls a list so that a named item sits at a chosen place in its view, at once and again
 * whenever the window signals afterAnimating. The list is looked up once, and if it is not shown
 * then, nothing is set up; the item is looked up on every pass, so it may appear later.
 */
#include "keep_in_view.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace {

// The first visible item named `name` under `item`; a page still fading in
// counts, so its list is found before it is fully shown.
QQuickItem *visibleItemNamed(QQuickItem *item, const QString &name)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = visibleItemNamed(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

void keepInView(QQuickItem *content, const QString &listName, const QString &name, InViewPlace place)
{
    QQuickItem *list = visibleItemNamed(content, listName);
    if (!list)
        return;
    const QPointer<QQuickItem> flickable = list;
    const auto hold = [flickable, name, place] {
        if (!flickable)
            return;
        QQuickItem *target = visibleItemNamed(flickable, name);
        auto *inside = flickable->property("contentItem").value<QQuickItem *>();
        if (!target || !inside)
            return;
        // Negative when the content is shorter than the view; the max below then keeps the clamp's
        // upper bound at 0.
        const double room = flickable->property("contentHeight").toDouble() - flickable->height();
        const double edge
            = target->mapToItem(inside, QPointF(0, place.bottomEdge ? target->height() : 0)).y();
        // With a bottom edge at 1000, a view 600 high, viewShare 1 and points 24, top is 424.
        const double top = edge - place.viewShare * flickable->height() + place.points;
        flickable->setProperty("contentY", std::clamp(top, 0.0, std::max(0.0, room)));
    };
    if (QQuickWindow *window = list->window())
        QObject::connect(window, &QQuickWindow::afterAnimating, list, hold);
    hold();
}
