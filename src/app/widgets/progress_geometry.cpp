/*
 * Turns sizes and values into the coordinates and lengths of a ring, a bar and a chart. The
 * functions keep no state, so equal input gives equal output.
 */
#include "progress_geometry.h"

#include <algorithm>
#include <cmath>

namespace qv {

double limitedShare(double value)
{
    // Tested first because every ordered comparison with NaN is false, so clamping would not limit
    // it.
    if (std::isnan(value))
        return 0;
    return std::clamp(value, 0.0, 1.0);
}

RingArc ringArc(double size, double strokeWidth, double progress)
{
    const double inset = strokeWidth / 2;
    return {QRectF(inset, inset, size - strokeWidth, size - strokeWidth), 360 * limitedShare(progress)};
}

double barFillWidth(double width, double share)
{
    return width * limitedShare(share);
}

ChartCurve chartCurve(const QList<double> &values, double width, double height)
{
    ChartCurve curve;
    const qsizetype n = values.size();
    for (qsizetype i = 0; i < n; ++i) {
        // One value would divide by zero, hence its own case; three values on a width of 200 land
        // at 0, 100 and 200.
        const double x = n == 1 ? width / 2 : double(i) * width / double(n - 1);
        const double percent = std::isnan(values[i]) ? 0 : std::clamp(values[i], 0.0, 100.0);
        curve.points.append(QPointF(x, (1 - percent / 100) * height));
    }
    for (qsizetype i = 1; i < n; ++i) {
        const QPointF p = curve.points[i - 1];
        const QPointF q = curve.points[i];
        const double middle = (p.x() + q.x()) / 2;
        // Each control point keeps its end's height, so the curve leaves and arrives level and
        // neighbouring segments join without a corner.
        curve.segments.append({p, QPointF(middle, p.y()), QPointF(middle, q.y()), q});
    }
    return curve;
}

QList<double> chartGridLines(double height)
{
    QList<double> lines;
    for (int i = 0; i <= 4; ++i)
        lines.append(i * height / 4);
    return lines;
}

bool chartDotShown(const QPointF &point, double width, double reveal)
{
    return point.x() <= width * reveal + 1;
}

} // namespace qv
