/*
 * Pure geometry and timing for showing and turning pages: the part of an image that holds content,
 * the shape of a folded page, tap zones, the end of a drag, and a wavy line. The functions keep no
 * state and work from their arguments alone. Fold::at is the core of the page turn: it places the
 * dragged corner, cuts the page along the crease and mirrors the cut-off part into the flap.
 */
#include "features/material/page_geometry.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace qv {

std::optional<QRectF> contentBounds(const std::uint8_t *rgba, qsizetype bytes, int width, int height)
{
    // Divides instead of multiplying, so huge dimensions can't overflow before the buffer is found
    // too short.
    if (!rgba || width <= 0 || height <= 0 || bytes / 4 / width < height)
        return std::nullopt;
    int minX = width;
    int minY = height;
    // Stays at -1 when no sampled pixel stands out from the background, which is how an empty page
    // is recognised below.
    int maxX = -1;
    int maxY = -1;
    for (int y = 0; y < height; y += 2) {
        const std::uint8_t *row = rgba + qsizetype(y) * width * 4;
        for (int x = 0; x < width; x += 2) {
            const std::uint8_t *pixel = row + qsizetype(x) * 4;
            // Nearly transparent or light pixels count as background.
            const bool background = pixel[3] <= 40 || (pixel[0] >= 200 && pixel[1] >= 200 && pixel[2] >= 200);
            if (background)
                continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0)
        return std::nullopt;
    const double left = std::clamp(double(minX) / width - 0.02, 0.0, 1.0);
    const double top = std::clamp(double(minY) / height - 0.02, 0.0, 1.0);
    // Sampling takes every second pixel, so the last hit stands for two. With a width of 100 and
    // hits from 20 to 60, left is 0.20 - 0.02 = 0.18 and right is 0.62 + 0.02 = 0.64.
    const double right = std::clamp(double(maxX + 2) / width + 0.02, 0.0, 1.0);
    const double bottom = std::clamp(double(maxY + 2) / height + 0.02, 0.0, 1.0);
    // A crop that would keep over 90% of the page isn't worth making.
    if ((right - left) * (bottom - top) > 0.9)
        return std::nullopt;
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

Fold Fold::at(QSizeF size, double t, double grab)
{
    const double w = size.width();
    const double h = size.height();
    const bool bottom = grab >= 0.5;
    Fold fold;
    fold.corner = bottom ? QPointF(w, h) : QPointF(w, 0);
    const double k = bottom ? grab - 1 : grab;
    // As t goes from 0 to 1 the corner travels from w to -w, on an arc that is flat at both ends.
    // For a 400 by 600 page, t = 0.5 and grab = 0.75, k is -0.25 and the point is (0, 525).
    fold.point = QPointF(w - 2 * t * w, fold.corner.y() + k * h * 0.5 * std::sin(M_PI * t));
    const QList<QPointF> page{{0, 0}, {w, 0}, {w, h}, {0, h}};
    const QPointF v = fold.corner - fold.point;
    const double length = std::hypot(v.x(), v.y());
    // The corner has hardly moved, so there is no direction to divide by: the page stays whole and
    // the flap empty.
    if (length < 0.5) {
        fold.visible = page;
        return fold;
    }
    const QPointF n = v / length;
    const QPointF m = fold.middle();
    fold.visible = clip(page, m, n, false);
    const QList<QPointF> source = clip(page, m, n, true);
    const double mn = QPointF::dotProduct(m, n);
    // Mirrors across the crease, p - 2((p - m)·n)n written as a matrix. With n = (1, 0) and m.x =
    // 300, x becomes 600 - x.
    fold.reflection = Affine{1 - 2 * n.x() * n.x(), -2 * n.x() * n.y(), -2 * n.x() * n.y(),
        1 - 2 * n.y() * n.y(), 2 * mn * n.x(), 2 * mn * n.y()};
    for (const QPointF &p : source)
        fold.flap.append(fold.reflection.map(p));
    return fold;
}

QList<QPointF> Fold::clip(const QList<QPointF> &polygon, QPointF middle, QPointF normal, bool keep)
{
    const auto side = [&](QPointF x) { return QPointF::dotProduct(x - middle, normal) * (keep ? 1 : -1); };
    QList<QPointF> result;
    const qsizetype n = polygon.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[(i + 1) % n];
        const double sa = side(a);
        const double sb = side(b);
        if (sa >= 0)
            result.append(a);
        // The edge crosses the crease. The signs differ, so the divisor can't be zero; sides of 3
        // and -1 put the cut 3/4 of the way from a to b.
        if ((sa >= 0) != (sb >= 0))
            result.append(a + (b - a) * (sa / (sa - sb)));
    }
    return result;
}

double Fold::distance() const
{
    const QPointF v = corner - point;
    return std::hypot(v.x(), v.y());
}

QPointF Fold::normal() const
{
    const double d = distance();
    if (d < 0.5)
        return {1, 0};
    return (corner - point) / d;
}

TapZone tapZoneOf(double x, double width)
{
    if (x < 0.25 * width)
        return TapZone::Previous;
    if (x > 0.75 * width)
        return TapZone::Next;
    return TapZone::Middle;
}

bool releaseCompletes(int direction, double value, double velocity)
{
    // Going back, value rises towards 1; otherwise it falls towards 0. A forward drag at 0.6 has
    // progress 0.4, past the third needed to complete.
    const double progress = direction < 0 ? value : 1 - value;
    return progress > 1.0 / 3.0 || (direction < 0 && velocity < -700) || (direction > 0 && velocity > 700);
}

std::chrono::milliseconds settleDuration(double from, double to)
{
    // The clamp keeps the time between 156 and 520 ms; half the way takes 260.
    return std::chrono::milliseconds(qRound(520 * std::clamp(std::abs(to - from), 0.3, 1.0)));
}

int waveHalfWaves(int seed)
{
    // Gives 2 to 4 for any seed. The second remainder handles negatives: -1 becomes 2, then 4.
    return ((seed % 3) + 3) % 3 + 2;
}

QList<QPointF> wavePoints(QSizeF size, int seed)
{
    const double w = size.width();
    const double h = size.height();
    QList<QPointF> points;
    // Leaves 10 units free at each side and keeps the division below from meeting zero.
    if (w - 20 <= 0)
        return points;
    const int k = waveHalfWaves(seed);
    for (double x = 0; x <= w - 20; x += 2)
        points.append({x + 10, h / 2 + 0.3 * h * std::sin(M_PI * k * x / (w - 20))});
    return points;
}

} // namespace qv
