#pragma once

#include <QtGlobal>

// Sizes of the boards' grids, from the space a board has.
namespace qv {

// The side of a Schulte cell: `size` cells a row and a column, 6 apart, as
// large as both the width and the height allow. 0 for no columns.
double schulteCellSide(double width, double height, qint64 size);

// The side of a memory card: `cols` a row (at least one), as many rows as
// the cards need, 8 apart, as large as both the width and the height allow.
double memoryCardSide(double width, double height, qint64 cols, qint64 cards);

// How many cards of `side` fit in a row of `width`, 8 apart: at least one.
int memoryCardsPerRow(double width, double side);

} // namespace qv
