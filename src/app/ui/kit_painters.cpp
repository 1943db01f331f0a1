#include "kit_painters.h"

#include "seeded_random.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace qv {

namespace {

void glow(QPainter *painter, QColor color, QPointF centre, double radius, double alpha)
{
    if (radius <= 0 || alpha <= 0)
        return;
    QRadialGradient gradient(centre, radius);
    QColor inner = color;
    inner.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    QColor outer = color;
    outer.setAlphaF(0);
    gradient.setColorAt(0, inner);
    gradient.setColorAt(1, outer);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawEllipse(centre, radius, radius);
}

} // namespace

AuroraPainter::AuroraPainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &AuroraPainter::phaseChanged, this, [this] { update(); });
    connect(this, &AuroraPainter::intensityChanged, this, [this] { update(); });
}

void AuroraPainter::paint(QPainter *painter)
{
    const double w = width();
    const double h = height();
    if (m_intensity <= 0 || w <= 0 || h <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    const double t = 2 * std::numbers::pi * m_phase;
    glow(painter, QColor(0xFF80EDE8), {(0.82 + 0.06 * std::sin(t)) * w, (0.12 + 0.08 * std::cos(t)) * h},
        0.55 * w, 0.34 * m_intensity);
    glow(painter, QColor(0xFF1B9BC0),
        {(0.12 + 0.08 * std::cos(0.8 * t)) * w, (0.95 + 0.05 * std::sin(t)) * h}, 0.6 * w,
        0.42 * m_intensity);
    glow(painter, QColor(0xFFFF7E6B),
        {(0.55 + 0.1 * std::sin(1.3 * t)) * w, (0.7 + 0.06 * std::cos(1.1 * t)) * h}, 0.35 * w,
        0.18 * m_intensity);

    // Restarted on every paint so each sparkle keeps its place.
    SeededRandom random(4);
    QColor sparkle(Qt::white);
    sparkle.setAlphaF(static_cast<float>(std::clamp(0.35 * m_intensity, 0.0, 1.0)));
    painter->setBrush(sparkle);
    for (int i = 0; i < 14; ++i) {
        const double x = random.next() * w;
        const double y = random.next() * 0.8 * h;
        const double radius = 0.6 + 0.9 * (0.5 + 0.5 * std::sin(i + 2 * t));
        painter->drawEllipse(QPointF(x, y), radius, radius);
    }
}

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
    SeededRandom random(11);
    for (int i = 0; i < 46; ++i) {
        const double d1 = random.next();
        const double d2 = random.next();
        const double d3 = random.next();
        const double x = (0.5 + 0.3 * (d1 - 0.5)) * w + (d2 - 0.5) * 1.1 * w * t;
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

} // namespace qv
