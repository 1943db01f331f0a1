#pragma once

#include <QList>
#include <QPointF>

#include <utility>

namespace qv {

// Where the score-trend chart draws in a box `width` × `height`: 30 points
// of labels at the left and 6 at the right, 4 above and below the plot.
// Percentages run from 0 at the bottom to 100 at the top, limited to that.
struct TrendFrame
{
    double width = 0;
    double height = 0;

    static constexpr double labelWidth = 30;

    double plotWidth() const { return width - 36; }
    double plotHeight() const { return height - 8; }
    double y(double percent) const;
    // Point `index` of `count`: a single point in the middle of the plot.
    double x(int index, int count) const;
    QList<QPointF> line(const QList<double> &percents) const;
};

// The dashes of a dashed segment `length` long: 4 drawn, 4 left out, from
// its start; each a pair of distances along it.
QList<std::pair<double, double>> dashesAlong(double length);

} // namespace qv
