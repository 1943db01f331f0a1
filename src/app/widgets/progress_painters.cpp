/*
 * Draws a ring, a bar and a chart from properties that QML sets. Each setter stores its value
 * through `take`; a change emits the signal and calls `update`, which schedules a later `paint`,
 * so several changes can share one repaint. `paint` works everything out again from the item's
 * current size and the geometry functions. The track or grid goes down first, so the returns after
 * it leave just that background.
 */
#include "progress_painters.h"

#include "progress_geometry.h"
#include "ui/palette.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace qv {

namespace {

QList<QColor> colorList(const QVariantList &values)
{
    QList<QColor> colors;
    // An entry that does not convert becomes an invalid colour but keeps its place, so the other
    // colours' gradient stops do not shift.
    for (const QVariant &value : values)
        colors.append(value.value<QColor>());
    return colors;
}

QVariantList variantList(const QList<QColor> &colors)
{
    QVariantList values;
    for (const QColor &color : colors)
        values.append(QVariant::fromValue(color));
    return values;
}

QColor withAlpha(QRgb rgb, double alpha)
{
    // A `QColor` made from a `QRgb` ignores the alpha in it, so the opacity comes from `alpha`
    // alone.
    QColor color(rgb);
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

// Takes `value` into `member`; true when that changed it.
template<typename T>
bool take(T &member, const T &value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace

RingPainter::RingPainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void RingPainter::setProgress(double progress)
{
    if (!take(m_progress, progress))
        return;
    Q_EMIT progressChanged();
    update();
}

void RingPainter::setStrokeWidth(double width)
{
    if (!take(m_strokeWidth, width))
        return;
    Q_EMIT strokeWidthChanged();
    update();
}

QVariantList RingPainter::colors() const
{
    return variantList(m_colors);
}

void RingPainter::setColors(const QVariantList &colors)
{
    if (!take(m_colors, colorList(colors)))
        return;
    Q_EMIT colorsChanged();
    update();
}

void RingPainter::setTrackColor(const QColor &color)
{
    if (!take(m_trackColor, color))
        return;
    Q_EMIT trackColorChanged();
    update();
}

void RingPainter::paint(QPainter *painter)
{
    // In an item that is not square, the ring fills the largest square at the top left.
    const double size = std::min(width(), height());
    if (size <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    const RingArc arc = ringArc(size, m_strokeWidth, m_progress);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(m_trackColor, m_strokeWidth, Qt::SolidLine, Qt::FlatCap));
    painter->drawEllipse(arc.circle);
    // Stops before `first` is called on an empty list, and before round caps could leave a mark at
    // zero progress.
    if (arc.sweepDegrees <= 0 || m_colors.isEmpty())
        return;

    // Qt's conical gradient runs counter-clockwise from its start angle;
    // the sweep runs clockwise from 12 o'clock, so the stops go in from the
    // far end. The first colour closes the turn.
    QConicalGradient sweep(arc.circle.center(), 90);
    // Two colours A and B become A, B, A at positions 1, 0.5 and 0, so no seam shows at 12
    // o'clock. One colour becomes two equal stops, which keeps the divisor below at 1 or more.
    const QList<QColor> stops = m_colors + QList<QColor>{m_colors.first()};
    for (qsizetype i = 0; i < stops.size(); ++i)
        sweep.setColorAt(1 - double(i) / double(stops.size() - 1), stops[i]);
    QPainterPath path;
    path.arcMoveTo(arc.circle, 90);
    // Qt counts arc angles counter-clockwise from 3 o'clock, so 90 is the top and a negative sweep
    // runs clockwise: progress 0.25 gives -90 and ends at 3 o'clock.
    path.arcTo(arc.circle, 90, -arc.sweepDegrees);
    painter->setPen(QPen(QBrush(sweep), m_strokeWidth, Qt::SolidLine, Qt::RoundCap));
    painter->drawPath(path);
}

BarPainter::BarPainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void BarPainter::setShare(double share)
{
    if (!take(m_share, share))
        return;
    Q_EMIT shareChanged();
    update();
}

QVariantList BarPainter::colors() const
{
    return variantList(m_colors);
}

void BarPainter::setColors(const QVariantList &colors)
{
    if (!take(m_colors, colorList(colors)))
        return;
    Q_EMIT colorsChanged();
    update();
}

void BarPainter::setTrackColor(const QColor &color)
{
    if (!take(m_trackColor, color))
        return;
    Q_EMIT trackColorChanged();
    update();
}

void BarPainter::paint(QPainter *painter)
{
    const double w = width();
    const double h = height();
    if (w <= 0 || h <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_trackColor);
    painter->drawRoundedRect(QRectF(0, 0, w, h), h, h);
    const double fill = barFillWidth(w, m_share);
    if (fill <= 0 || m_colors.isEmpty())
        return;
    // The gradient spans the fill, not the track, so the last colour sits at the fill's right end
    // whatever the share.
    QLinearGradient gradient(0, 0, fill, 0);
    // A single colour goes to 0, as the division would be zero by zero; three colours go to 0, 0.5
    // and 1.
    for (qsizetype i = 0; i < m_colors.size(); ++i)
        gradient.setColorAt(m_colors.size() == 1 ? 0 : double(i) / double(m_colors.size() - 1), m_colors[i]);
    painter->setBrush(gradient);
    // Qt limits a corner radius to half its side, so a very narrow fill becomes an ellipse within
    // its own width.
    painter->drawRoundedRect(QRectF(0, 0, fill, h), h, h);
}

ChartPainter::ChartPainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ChartPainter::setValues(const QList<double> &values)
{
    if (!take(m_values, values))
        return;
    Q_EMIT valuesChanged();
    update();
}

void ChartPainter::setReveal(double reveal)
{
    if (!take(m_reveal, reveal))
        return;
    Q_EMIT revealChanged();
    update();
}

void ChartPainter::setBleed(double bleed)
{
    if (!take(m_bleed, bleed))
        return;
    Q_EMIT bleedChanged();
    update();
}

void ChartPainter::paint(QPainter *painter)
{
    const double w = width();
    // The bleed comes off both edges: an item 120 high with a bleed of 10 has a chart area 100
    // high. The translation below then puts y 0 at the top of that area.
    const double h = height() - 2 * m_bleed;
    if (w <= 0 || h <= 0)
        return;
    painter->translate(0, m_bleed);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(palette::line), 1));
    for (const double y : chartGridLines(h))
        painter->drawLine(QPointF(0, y), QPointF(w, y));

    const ChartCurve curve = chartCurve(m_values, w, h);
    if (curve.points.isEmpty())
        return;
    QPainterPath line(curve.points.first());
    for (const ChartCurve::Segment &segment : curve.segments)
        line.cubicTo(segment.control1, segment.control2, segment.to);

    // The grid is already drawn, so the clip set here leaves it whole at any reveal and cuts only
    // the fill, the line and the dots.
    painter->save();
    // Taller than the area, so that dots at the top and bottom edges keep
    // their round shape.
    painter->setClipRect(QRectF(0, -10, w * m_reveal, h + 20));

    // A copy is closed down to the bottom edge for the fill; `line` stays open, so its stroke does
    // not run along the sides and the bottom.
    QPainterPath area = line;
    area.lineTo(curve.points.last().x(), h);
    area.lineTo(curve.points.first().x(), h);
    area.closeSubpath();
    QLinearGradient fill(0, 0, 0, h);
    fill.setColorAt(0, withAlpha(palette::violet, 0.28));
    fill.setColorAt(1, withAlpha(palette::teal, 0.02));
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawPath(area);

    // Spans the whole width rather than the revealed part, so the colours stay in place while the
    // reveal grows.
    QLinearGradient stroke(0, 0, w, 0);
    stroke.setColorAt(0, QColor(palette::violet));
    stroke.setColorAt(1, QColor(palette::teal));
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QBrush(stroke), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(line);

    painter->setPen(Qt::NoPen);
    for (const QPointF &point : curve.points) {
        // With a width of 300 and a reveal of 0.5, dots up to x 151 are drawn, while the clip
        // still cuts them at 150.
        if (!chartDotShown(point, w, m_reveal))
            continue;
        // The white disc under the smaller violet one leaves a rim 2 wide that sets the dot off
        // from the line.
        painter->setBrush(Qt::white);
        painter->drawEllipse(point, 5.5, 5.5);
        painter->setBrush(QColor(palette::violet));
        painter->drawEllipse(point, 3.5, 3.5);
    }
    painter->restore();
}

} // namespace qv
