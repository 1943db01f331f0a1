/*
 * Paints two gradient shapes for QML, a disc and a rounded card. A property change emits
 * looksChanged, which the constructors connect to update(), so a new colour or width schedules a
 * repaint. Both paint methods draw nothing in an empty box and keep the outline inside the item.
 */
#include "features/games/game_painters.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace qv {

GameDisc::GameDisc(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &GameDisc::looksChanged, this, [this] { update(); });
}

void GameDisc::paint(QPainter *painter)
{
    const QRectF box(0, 0, width(), height());
    if (box.isEmpty())
        return;
    const QPointF focus(box.width() * m_focus.x(), box.height() * m_focus.y());
    // The gradient reaches the disc's edge farthest from the focus.
    const QPointF centre = box.center();
    // In a 100 by 100 box with the focus at (0.3, 0.3), the focus lies 28.3 from the centre, so
    // the gradient runs 50 + 28.3 = 78.3.
    const double reach = box.width() / 2 + std::hypot(focus.x() - centre.x(), focus.y() - centre.y());
    QRadialGradient gradient(focus, reach);
    gradient.setColorAt(0, m_from);
    gradient.setColorAt(1, m_to);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(gradient);
    if (m_rimWidth > 0) {
        painter->setPen(QPen(m_rim, m_rimWidth));
        // A pen is centred on its outline, so half its width comes off every side: a rim of 4
        // insets the ellipse by 2 and is not cut at the item's edge.
        const double half = m_rimWidth / 2;
        painter->drawEllipse(box.adjusted(half, half, -half, -half));
    } else {
        painter->setPen(Qt::NoPen);
        painter->drawEllipse(box);
    }
}

GameCardBack::GameCardBack(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &GameCardBack::looksChanged, this, [this] { update(); });
}

void GameCardBack::paint(QPainter *painter)
{
    const QRectF box(0, 0, width(), height());
    if (box.isEmpty())
        return;
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setColorAt(0, m_from);
    gradient.setColorAt(1, m_to);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(gradient);
    const double half = m_edgeWidth / 2;
    if (m_edgeWidth > 0)
        painter->setPen(QPen(m_edge, m_edgeWidth));
    else
        painter->setPen(Qt::NoPen);
    painter->drawRoundedRect(box.adjusted(half, half, -half, -half), m_radius, m_radius);
}

} // namespace qv
