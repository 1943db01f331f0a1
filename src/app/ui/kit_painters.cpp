/*
 * Paints two Qt Quick items with QPainter: a burst of confetti whose picture depends only on the
 * progress and the item's size, and an ellipse with a diagonal gradient. Each constructor ties the
 * item's change signal to update(), so a property set from QML schedules a repaint.
 */
#include "kit_painters.h"

#include "seeded_random.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace qv {

ConfettiPainter::ConfettiPainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &ConfettiPainter::progressChanged, this, [this] { update(); });
}

void ConfettiPainter::paint(QPainter *painter)
{
    const double t = m_progress;
    const double w = width();
    const double h = height();
    if (t >= 1 || w <= 0 || h <= 0)
        return;
    static const QRgb colours[] = {0xFF80EDE8, 0xFFFF7E6B, 0xFFF4B740, 0xFFFFFFFF, 0xFF9A8CEA};
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // The fixed seed gives every paint the same draws, so piece i keeps its path from frame to
    // frame; adding or reordering draws would change the whole burst.
    SeededRandom random(11);
    for (int i = 0; i < 46; ++i) {
        const double d1 = random.next();
        const double d2 = random.next();
        const double d3 = random.next();
        const double x = (0.5 + 0.3 * (d1 - 0.5)) * w + (d2 - 0.5) * 1.1 * w * t;
        // The linear term lifts a piece and the squared one pulls it back down. With d3 = 1 it
        // starts at 0.35h, is at 0.2h when t = 0.5 and nears 0.75h at the end.
        const double y = 0.35 * h - (0.5 + 0.5 * d3) * h * t + 1.4 * h * t * t;
        QColor colour(colours[i % 5]);
        colour.setAlphaF(static_cast<float>(std::clamp(1 - t, 0.0, 1.0)));
        painter->save();
        painter->translate(x, y);
        painter->rotate((i + 12 * t) * 180 / std::numbers::pi);
        painter->setBrush(colour);
        painter->drawRoundedRect(QRectF(-4, -2, 8, 4), 1.5, 1.5);
        painter->restore();
    }
}

DiscPainter::DiscPainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &DiscPainter::coloursChanged, this, [this] { update(); });
}

void DiscPainter::paint(QPainter *painter)
{
    const QRectF box(0, 0, width(), height());
    if (box.isEmpty())
        return;
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setColorAt(0, m_from);
    gradient.setColorAt(1, m_to);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawEllipse(box);
}

} // namespace qv
