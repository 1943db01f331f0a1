/*
 * Paints the score trend: grid and labels first, then the average as a dashed line, the topper and
 * the score as solid ones, and dots last. setPoints stores the rows and asks for a repaint; paint
 * builds a TrendFrame from the item's current size each time, so positions are never kept between
 * paints.
 */
#include "features/exams/trend_painter.h"

#include "features/exams/trend_geometry.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace qv {

namespace {

const QColor gridColour(0xE5, 0xE3, 0xF0);
const QColor greyColour(0xA1, 0x9E, 0xB3);
const QColor blueColour(0x1B, 0x9B, 0xC0);
const QColor violetColour(0x6A, 0x5A, 0xCD);

// The dash pattern starts afresh at each point. A single point has no segment and draws nothing.
void drawDashed(QPainter &painter, const QList<QPointF> &points)
{
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QPointF from = points.at(i - 1);
        const QPointF along = points.at(i) - from;
        const double length = std::hypot(along.x(), along.y());
        // Two points at the same place have no direction, and the divisions below would be by
        // zero.
        if (length <= 0)
            continue;
        for (const auto &[start, end] : dashesAlong(length))
            painter.drawLine(from + along * (start / length), from + along * (end / length));
    }
}

// The white disc goes under the smaller coloured one and leaves a ring 1.5 wide that sets the dot
// off from the lines. The pen is left at NoPen, so set a pen again before drawing lines
// afterwards.
void drawDots(QPainter &painter, const QList<QPointF> &points, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    for (const QPointF &point : points) {
        painter.setBrush(Qt::white);
        painter.drawEllipse(point, 5, 5);
        painter.setBrush(colour);
        painter.drawEllipse(point, 3.5, 3.5);
    }
}

} // namespace

TrendPainter::TrendPainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void TrendPainter::setPoints(const QList<TrendPointEntry> &points)
{
    // An equal list neither emits nor repaints.
    if (m_points == points)
        return;
    m_points = points;
    Q_EMIT pointsChanged();
    update();
}

void TrendPainter::paint(QPainter *painter)
{
    const TrendFrame frame{width(), height()};
    painter->setRenderHint(QPainter::Antialiasing);
    QFont labels = painter->font();
    labels.setPointSizeF(10);
    painter->setFont(labels);
    for (const int percent : {0, 50, 100}) {
        const double y = frame.y(percent);
        painter->setPen(QPen(gridColour, 1));
        painter->drawLine(QPointF(TrendFrame::labelWidth, y), QPointF(frame.width, y));
        painter->setPen(greyColour);
        painter->drawText(QRectF(0, y - 8, TrendFrame::labelWidth, 16), Qt::AlignLeft | Qt::AlignVCenter,
            QString::number(percent) + u'%');
    }
    // Without points the grid and its labels still show.
    if (m_points.isEmpty())
        return;

    QList<double> average, topper, score;
    for (const TrendPointEntry &point : m_points) {
        average.append(point.average);
        topper.append(point.topper);
        score.append(point.score);
    }
    const bool single = m_points.size() == 1;
    const auto pen = [](const QColor &colour) {
        QPen pen(colour, 2);
        pen.setCapStyle(Qt::RoundCap);
        return pen;
    };

    painter->setPen(pen(greyColour));
    drawDashed(*painter, frame.line(average));
    painter->setPen(pen(blueColour));
    // The list returned by line lives until the end of this statement, long enough for the pointer
    // into it.
    painter->drawPolyline(frame.line(topper).constData(), int(topper.size()));
    painter->setPen(pen(violetColour));
    painter->drawPolyline(frame.line(score).constData(), int(score.size()));
    // One point makes no line, so average and topper would be invisible without dots. With more
    // points only the score has them, drawn last to lie on top.
    if (single) {
        drawDots(*painter, frame.line(average), greyColour);
        drawDots(*painter, frame.line(topper), blueColour);
    }
    drawDots(*painter, frame.line(score), violetColour);
}

} // namespace qv
