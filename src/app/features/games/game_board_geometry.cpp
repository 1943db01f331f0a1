/*
 * Fits square cells into a board by solving each direction for the side and taking the smaller
 * result, with negative sides raised to 0. memoryCardsPerRow() goes the other way, from a side
 * back to a count.
 */
#include "features/games/game_board_geometry.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr double schulteGap = 6;
constexpr double memoryGap = 8;

double boardSideIn(double space, double count, double gap)
{
    // A row of n cells has n - 1 gaps: 324 wide with 5 cells 6 apart gives (324 - 24) / 5 = 60.
    return (space - gap * (count - 1)) / count;
}

} // namespace

double schulteCellSide(double width, double height, qint64 size)
{
    if (size < 1)
        return 0;
    const double n = double(size);
    return std::max(0.0, std::min(boardSideIn(width, n, schulteGap), boardSideIn(height, n, schulteGap)));
}

double memoryCardSide(double width, double height, qint64 cols, qint64 cards)
{
    const double c = double(std::max<qint64>(1, cols));
    const double rows = std::max(1.0, std::ceil(double(std::max<qint64>(0, cards)) / c));
    return std::max(0.0, std::min(boardSideIn(width, c, memoryGap), boardSideIn(height, rows, memoryGap)));
}

// Adding one gap to the width gives each card its own gap: side 92 in width 392 is 400 / 100 = 4
// cards. Without the tolerance, a rounding error just below 4 would floor to 3.
int memoryCardsPerRow(double width, double side)
{
    if (side <= 0)
        return 1;
    // A small tolerance: the side was worked out from this very width.
    return std::max(1, int(std::floor((width + memoryGap + 1e-6) / (side + memoryGap))));
}

} // namespace qv
