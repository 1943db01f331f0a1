#include "widgets/desk/crumb_widths.h"

#include <algorithm>

namespace qv::desk {

namespace {

// What the trail takes when every label is cut to `cap`, but none below
// its floor.
double trailWidth(const QList<double> &natural, const QList<double> &floors, double cap)
{
    double sum = 0;
    for (qsizetype index = 0; index < natural.size(); ++index)
        sum += std::max(floors.at(index), std::min(natural.at(index), cap));
    return sum;
}

} // namespace

QList<double> crumbWidths(const QList<double> &natural, double room, double minimum)
{
    room = std::max(room, 0.0);
    QList<double> widths;
    QList<double> floors;
    double naturalSum = 0;
    double floorSum = 0;
    for (const double width : natural) {
        widths.append(std::max(width, 0.0));
        floors.append(std::min(widths.back(), std::max(minimum, 0.0)));
        naturalSum += widths.back();
        floorSum += floors.back();
    }
    if (naturalSum <= room)
        return widths;
    if (floorSum >= room) {
        const double share = floorSum > 0 ? room / floorSum : 0;
        for (double &floor : floors)
            floor *= share;
        return floors;
    }
    // The common cap lies between two neighbouring floors or natural widths,
    // where the trail grows by the labels still between their floor and
    // their natural width: find that stretch and solve it there.
    QList<double> steps = widths + floors;
    std::sort(steps.begin(), steps.end());
    double cap = 0;
    double below = 0;
    for (const double step : steps) {
        if (trailWidth(widths, floors, step) >= room) {
            const double grown = trailWidth(widths, floors, below);
            qsizetype growing = 0;
            for (qsizetype index = 0; index < widths.size(); ++index)
                growing += floors.at(index) <= below && widths.at(index) >= step ? 1 : 0;
            cap = growing > 0 ? below + (room - grown) / double(growing) : below;
            break;
        }
        below = step;
    }
    for (qsizetype index = 0; index < widths.size(); ++index)
        widths[index] = std::max(floors.at(index), std::min(widths.at(index), cap));
    return widths;
}

} // namespace qv::desk
