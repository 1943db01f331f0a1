#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

namespace qv {

// Where the kit's progress views draw, apart from the drawing itself: the
// ring, the bar and the score chart. Lengths are in the view's points, with
// y pointing down.

// A share of a whole, limited to 0..1; anything that is not a number is 0.
double limitedShare(double value);

// ProgressRing in a square `size` wide: the circle its stroke runs along
// (inset by half the stroke, so the stroke touches the square's edges) and
// the arc's sweep, clockwise from 12 o'clock, in degrees.
struct RingArc
{
    QRectF circle;
    double sweepDegrees = 0;
};
RingArc ringArc(double size, double strokeWidth, double progress);

// GradientBar: how wide the fill of a track `width` wide is.
double barFillWidth(double width, double share);

// ScoreChart on an area `width` × `height`.
struct ChartCurve
{
    // One point per value, oldest first: a single value sits in the middle
    // of the width; values are percentages limited to 0..100, 100 at the top.
    QList<QPointF> points;
    // The smooth line through them: from each point to the next, a cubic
    // curve whose control points share the middle x, the first at the
    // earlier point's height and the second at the later one's.
    struct Segment
    {
        QPointF from, control1, control2, to;
    };
    QList<Segment> segments;
};
ChartCurve chartCurve(const QList<double> &values, double width, double height);
// The five horizontal grid lines' heights, top to bottom.
QList<double> chartGridLines(double height);
// While the chart reveals from the left, a dot shows once the reveal has
// passed it (with one point of slack).
bool chartDotShown(const QPointF &point, double width, double reveal);

} // namespace qv
