/*
 * Maps percentages and point numbers to positions in the chart's box, and splits lengths into
 * dashes.
 */
#include "features/exams/trend_geometry.h"

#include <algorithm>
#include <cmath>

namespace qv {

double TrendFrame::y(double percent) const
{
    // NaN would pass through clamp, so a value that is not finite is drawn at 0.
    const double share = std::isfinite(percent) ? std::clamp(percent / 100, 0.0, 1.0) : 0;
    return 4 + plotHeight() * (1 - share);
}

double TrendFrame::x(int index, int count) const
{
    if (count <= 1)
        return labelWidth + plotWidth() / 2;
    // With width 136 the plot is 100 wide, and three points fall at 30, 80 and 130.
    return labelWidth + plotWidth() * index / (count - 1);
}

QList<QPointF> TrendFrame::line(const QList<double> &percents) const
{
    QList<QPointF> points;
    for (qsizetype i = 0; i < percents.size(); ++i)
        points.append(QPointF(x(int(i), int(percents.size())), y(percents.at(i))));
    return points;
}

QList<std::pair<double, double>> dashesAlong(double length)
{
    QList<std::pair<double, double>> dashes;
    // The last dash is cut at the end: length 10 gives 0–4 and 8–10.
    for (double from = 0; from < length; from += 8)
        dashes.append({from, std::min(from + 4, length)});
    return dashes;
}

} // namespace qv
