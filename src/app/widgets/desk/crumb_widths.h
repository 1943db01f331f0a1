#pragma once

#include <QList>

namespace qv::desk {

// The widths of a breadcrumb trail's labels in `room` (what the bar leaves
// for the labels once the separators are placed). While the whole trail
// fits, each label keeps its natural width. Otherwise the longest labels
// give way first, down to one common width, so a short parent crumb keeps
// all of itself beside a long title; none goes below `minimum` (or its
// natural width when that is less), so no crumb becomes a bare ellipsis
// while the bar has room for the floors. When even the floors do not fit,
// each shrinks by the same share. The widths never add up to more than
// `room`.
QList<double> crumbWidths(const QList<double> &natural, double room, double minimum);

} // namespace qv::desk
