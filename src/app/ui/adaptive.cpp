#include "adaptive.h"

#include "adaptive_rules.h"
#include "config.h"

#include <QQuickWindow>

namespace qv {

Adaptive::Adaptive(QObject *parent) : QObject(parent)
{
    if (auto *item = qobject_cast<QQuickItem *>(parent)) {
        connect(item, &QQuickItem::windowChanged, this, &Adaptive::trackWindow);
        trackWindow(item->window());
    } else if (auto *window = qobject_cast<QQuickWindow *>(parent)) {
        trackWindow(window);
    }
}

void Adaptive::trackWindow(QQuickWindow *window)
{
    disconnect(m_widthConnection);
    m_window = window;
    if (window)
        m_widthConnection = connect(window, &QWindow::widthChanged, this, &Adaptive::changed);
    Q_EMIT changed();
}

double Adaptive::windowWidth() const
{
    return m_window ? m_window->width() : 0;
}

bool Adaptive::isWide() const
{
    return adaptive::isWide(windowWidth());
}

bool Adaptive::desktopLayout() const
{
    return desktopBuild();
}

double Adaptive::navClearance() const
{
    return adaptive::navClearance(isWide());
}

int Adaptive::gridColumns(double width, double minTileWidth, double gap)
{
    return adaptive::gridColumns(width, minTileWidth, gap);
}

} // namespace qv
