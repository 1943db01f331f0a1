/*
 * Tells a QML item about its window through an attached object created as the item's child.
 * Resizing the window or moving the item to another one emits changed, which makes bindings read
 * the width and the rules in qv::adaptive again.
 */
#include "adaptive.h"

#include "adaptive_rules.h"
#include "config.h"

#include <QQuickWindow>

namespace qv {

AdaptiveWindow *Adaptive::qmlAttachedProperties(QObject *object)
{
    return new AdaptiveWindow(object);
}

AdaptiveWindow::AdaptiveWindow(QObject *parent) : QObject(parent)
{
    if (auto *item = qobject_cast<QQuickItem *>(parent)) {
        connect(item, &QQuickItem::windowChanged, this, &AdaptiveWindow::trackWindow);
        trackWindow(item->window());
    } else if (auto *window = qobject_cast<QQuickWindow *>(parent)) {
        trackWindow(window);
    }
}

void AdaptiveWindow::trackWindow(QQuickWindow *window)
{
    // Without this, the window the item has left would go on emitting changed here.
    disconnect(m_widthConnection);
    m_window = window;
    if (window)
        m_widthConnection = connect(window, &QWindow::widthChanged, this, &AdaptiveWindow::changed);
    Q_EMIT changed();
}

double AdaptiveWindow::windowWidth() const
{
    // Zero without a window, so such an item counts as narrow.
    return m_window ? m_window->width() : 0;
}

bool AdaptiveWindow::isWide() const
{
    return adaptive::isWide(windowWidth());
}

bool AdaptiveWindow::desktopLayout() const
{
    return desktopBuild();
}

double AdaptiveWindow::navClearance() const
{
    return adaptive::navClearance(isWide());
}

int AdaptiveWindow::gridColumns(double width, double minTileWidth, double gap)
{
    return adaptive::gridColumns(width, minTileWidth, gap);
}

} // namespace qv
