#pragma once

#include <algorithm>
#include <cmath>

namespace qv::adaptive {

// The client's one breakpoint: a window at least 1000 points wide is wide.
constexpr double kWideWidth = 1000;

constexpr bool isWide(double windowWidth)
{
    return windowWidth >= kWideWidth;
}

// Columns of an `AdaptiveGrid` on a wide window with `width` to fill: as many
// tiles of at least `minTileWidth` as fit with `gap` between them, 1 to 4.
inline int gridColumns(double width, double minTileWidth, double gap)
{
    const double fit = std::floor((width + gap) / (minTileWidth + gap));
    return static_cast<int>(std::clamp(fit, 1.0, 4.0));
}

// Height of `NavClearance`: room for the floating navigation bar on narrow
// windows.
constexpr double navClearance(bool wide)
{
    return wide ? 32 : 120;
}

} // namespace qv::adaptive
