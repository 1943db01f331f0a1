#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <chrono>
#include <cstdint>
#include <optional>

namespace qv {

// The printed part of a page image as fractions of its size (left, top,
// right, bottom within 0..1, with a margin of 2 % on each side), or none when
// nothing is printed or cropping would take less than a tenth of the page.
// `rgba` holds 4 bytes per pixel (red, green, blue, alpha), rows one after
// another; a buffer shorter than that measures as none. A pixel is
// background when its alpha is 40 or less or all three colours are 200 or
// more; every second row and column is looked at.
std::optional<QRectF> contentBounds(const std::uint8_t *rgba, qsizetype bytes, int width, int height);

// A 2-D affine map in the form QTransform takes (x' = m11 x + m21 y + dx,
// y' = m12 x + m22 y + dy).
struct Affine
{
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;

    QPointF map(QPointF p) const { return {m11 * p.x() + m21 * p.y() + dx, m12 * p.x() + m22 * p.y() + dy}; }
};

// The geometry of a page turn at one moment. The turning corner rests on the
// right edge (at the bottom when the page was held in its lower half) and
// travels to one page width beyond the left edge as the turn goes from 0 to
// 1; the fold line is the perpendicular bisector of where it rests and where
// it is.
struct Fold
{
    QPointF corner;
    QPointF point;
    // The part of the turning page that still lies flat.
    QList<QPointF> visible;
    // The folded part, mirrored into place; empty when nothing is folded.
    QList<QPointF> flap;
    // Mirrors page coordinates across the fold line.
    Affine reflection;

    static Fold at(QSizeF size, double t, double grab);
    // The part of `polygon` on the corner's side of the line through
    // `middle` across `normal` (keep), or on the other side; points on the
    // line count as inside.
    static QList<QPointF> clip(const QList<QPointF> &polygon, QPointF middle, QPointF normal, bool keep);

    QPointF middle() const { return (corner + point) / 2; }
    // From the point towards the corner, of length 1; (1, 0) when the two
    // are less than 0.5 apart.
    QPointF normal() const;
    double distance() const;
};

// The page turner's rules: where a tap turns, whether a released drag
// completes its turn, and how long the settling takes.
enum class TapZone { Previous, Middle, Next };
TapZone tapZoneOf(double x, double width);
// `direction` −1 turns forward, +1 back; `velocity` in logical pixels per
// second along x.
bool releaseCompletes(int direction, double value, double velocity);
std::chrono::milliseconds settleDuration(double from, double to);

// The wave of a demo page: k = (seed mod 3) + 2 half-waves across the width
// between 10-point margins, sampled every 2 points; none on a canvas
// narrower than 20.
int waveHalfWaves(int seed);
QList<QPointF> wavePoints(QSizeF size, int seed);

} // namespace qv
