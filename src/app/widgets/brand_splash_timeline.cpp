/*
 * Turns one clock value into eased progress for overlapping animation stages. setElapsed is the
 * only writer; each curve is computed afresh from m_elapsed when read, by mapping its own window
 * of milliseconds to 0..1 and easing that. One signal therefore announces all the values together.
 */
#include "brand_splash_timeline.h"

#include <algorithm>

namespace qv {

namespace {

// A cubic Bézier easing curve through (0, 0), (a, b), (c, d), (1, 1).
struct Cubic
{
    double a, b, c, d;

    static double at(double p1, double p2, double m)
    {
        // One coordinate of the curve at parameter m; the end points 0 and 1 are built into the
        // formula.
        return 3 * p1 * (1 - m) * (1 - m) * m + 3 * p2 * (1 - m) * m * m + m * m * m;
    }

    double transform(double t) const
    {
        if (t <= 0)
            return 0;
        if (t >= 1)
            return 1;
        // The curve gives x and y by parameter, not y by x, so the parameter is found by halving.
        // This needs x to rise with the parameter, which holds while a and c lie within 0..1. The
        // loop's bound ends the search even if the tolerance is never met.
        double start = 0;
        double end = 1;
        for (int i = 0; i < 60; ++i) {
            const double mid = (start + end) / 2;
            const double x = at(a, c, mid);
            if (std::abs(t - x) < 1e-7)
                return at(b, d, mid);
            (x < t ? start : end) = mid;
        }
        return at(b, d, (start + end) / 2);
    }
};

constexpr Cubic kEaseOutCubic{0.215, 0.61, 0.355, 1.0};
constexpr Cubic kEaseInOutCubic{0.645, 0.045, 0.355, 1.0};
// The 1.275 lifts the curve above 1 before it settles, so cap() can exceed 1 on the way.
constexpr Cubic kEaseOutBack{0.175, 0.885, 0.32, 1.275};
constexpr Cubic kEaseOut{0.25, 0.1, 0.25, 1.0};
constexpr Cubic kEaseIn{0.42, 0.0, 1.0, 1.0};

double interval(double elapsed, double from, double to, const Cubic &curve)
{
    // Clamping holds a curve at 0 before its window and at 1 after it. For secondWordmark at 360
    // ms: (360 - 120) / 480 = 0.5 goes into the curve.
    return curve.transform(std::clamp((elapsed - from) / (to - from), 0.0, 1.0));
}

} // namespace

void BrandSplashTimeline::setElapsed(double elapsed)
{
    // Clamped before comparing, so repeated times past the end emit nothing.
    elapsed = std::clamp(elapsed, 0.0, kDuration);
    if (elapsed == m_elapsed)
        return;
    m_elapsed = elapsed;
    Q_EMIT elapsedChanged();
}

double BrandSplashTimeline::firstWordmark() const
{
    return interval(m_elapsed, 0, 480, kEaseOutCubic);
}

double BrandSplashTimeline::secondWordmark() const
{
    return interval(m_elapsed, 120, 600, kEaseOutCubic);
}

double BrandSplashTimeline::bar() const
{
    return interval(m_elapsed, 480, 860, kEaseInOutCubic);
}

double BrandSplashTimeline::cap() const
{
    return interval(m_elapsed, 720, 1240, kEaseOutBack);
}

double BrandSplashTimeline::capFade() const
{
    return interval(m_elapsed, 720, 900, kEaseOut);
}

double BrandSplashTimeline::byLine() const
{
    return interval(m_elapsed, 1140, 1500, kEaseOut);
}

double BrandSplashTimeline::fadeOut() const
{
    return interval(m_elapsed, 1950, 2300, kEaseIn);
}

double BrandSplashTimeline::barEdge() const
{
    // Runs from 766 to 1106 on a width of 1400: with bar() at 0.5 the edge is 936 / 1400, about
    // 0.669.
    return 766.0 / 1400 + (1106.0 / 1400 - 766.0 / 1400) * bar();
}

} // namespace qv
