#pragma once

#include "ui/kit_language.h"

#include <QList>
#include <QPair>
#include <QPointF>
#include <QString>

#include <chrono>
#include <optional>

namespace qv::video {

using Millis = std::chrono::milliseconds;

// A speed as the settings menu writes it: 1×, 0.5×, 1.25×.
QString speedLabel(double speed);

// The speeds the menu offers, slowest first.
QList<double> speeds();

// A step's tooltip: "Next: " or "Previous: " and its trimmed title, or "Next
// video" / "Previous video" for a blank title.
QString stepTip(const QString &title, bool forward, Language language);

// `value` as a share of `total`, 0..1; 0 when the total is not positive.
double fraction(Millis value, Millis total);

// Where a click or drag at `x` of a bar `width` wide seeks; none when the
// total or the width is not positive.
std::optional<Millis> seekTargetAt(double x, double width, Millis total);

// position + `by`, not below zero and, with a known duration, not past it.
Millis skipTarget(Millis position, Millis by, Millis duration);

// The largest end of a buffered range that starts no later than one second
// after `position`; zero when there is none.
Millis bufferedEnd(const QList<QPair<Millis, Millis>> &ranges, Millis position);

// The seven places of the moving watermark, as alignments in a box from
// (-1, -1) at the top left to (1, 1) at the bottom right.
constexpr int markPlaces = 7;
QPointF markAlignment(int index);

// The volume button's icon for the effective volume.
QString volumeIcon(double volume);

} // namespace qv::video
