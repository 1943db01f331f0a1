/*
 * Holds the calculations behind the video controls: labels, tooltips and icon names, and the
 * conversions between bar positions and times. The functions keep no state and depend only on
 * their arguments. A total or duration of zero or less counts as unknown, and each function that
 * takes one has its own answer for that case.
 */
#include "media/video/video_controls_rules.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>

using namespace std::chrono_literals;

namespace qv::video {

namespace {

// Must stay equal to the context written out in the QT_TRANSLATE_NOOP calls below. Those only mark
// a text for extraction and need the context as a literal.
const char *const textContext = "qv::VideoControls";

} // namespace

QString speedLabel(double speed)
{
    // The 'g' format writes no trailing zeros, so 1.5 stays "1.5".
    const QString number
        = speed == std::floor(speed) ? QString::number(qint64(speed)) : QString::number(speed, 'g', 15);
    return number + QChar(0x00D7);
}

QList<double> speeds()
{
    return {0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0};
}

QString stepTip(const QString &title, bool forward, Language language)
{
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty()) {
        return forward
            ? textIn(language, textContext, QT_TRANSLATE_NOOP("qv::VideoControls", "Next video"))
            : textIn(language, textContext, QT_TRANSLATE_NOOP("qv::VideoControls", "Previous video"));
    }
    return (forward ? textIn(language, textContext, QT_TRANSLATE_NOOP("qv::VideoControls", "Next: "))
                    : textIn(language, textContext, QT_TRANSLATE_NOOP("qv::VideoControls", "Previous: ")))
        + trimmed;
}

double fraction(Millis value, Millis total)
{
    if (total <= 0ms)
        return 0;
    return std::clamp(double(value.count()) / double(total.count()), 0.0, 1.0);
}

std::optional<Millis> seekTargetAt(double x, double width, Millis total)
{
    if (total <= 0ms || width <= 0)
        return std::nullopt;
    // A drag beyond either end of the bar counts as that end. At x = 150 of 200 with a total of
    // 60000 ms the share is 0.75, which seeks to 45000 ms.
    const double share = std::clamp(x / width, 0.0, 1.0);
    return Millis(std::llround(share * double(total.count())));
}

Millis skipTarget(Millis position, Millis by, Millis duration)
{
    Millis target = std::max(position + by, 0ms);
    // Without a known duration there is no upper limit.
    if (duration > 0ms && target > duration)
        target = duration;
    return target;
}

Millis bufferedEnd(const QList<QPair<Millis, Millis>> &ranges, Millis position)
{
    Millis end = 0ms;
    for (const auto &[start, stop] : ranges) {
        // The second of slack bridges a small gap ahead of the position. At 10 s, with ranges 0–8
        // s, 10.5–20 s and 30–40 s, the first two count and the answer is 20 s.
        if (start <= position + 1s)
            end = std::max(end, stop);
    }
    return end;
}

QPointF markAlignment(int index)
{
    static constexpr std::array<std::pair<double, double>, markPlaces> places{{
        {-0.8, -0.8},
        {0.6, -0.7},
        {-0.2, 0.0},
        {-0.75, 0.7},
        {0.55, 0.6},
        {0.1, -0.45},
        {0.65, 0.05},
    }};
    // The remainder of a negative index is negative in C++, so the count is added and the
    // remainder taken again: -1 becomes 6, the last place.
    const auto &[x, y] = places.at(size_t(((index % markPlaces) + markPlaces) % markPlaces));
    return {x, y};
}

QString volumeIcon(double volume)
{
    if (volume <= 0)
        return QStringLiteral("volume_off");
    return volume < 0.5 ? QStringLiteral("volume_down") : QStringLiteral("volume_up");
}

} // namespace qv::video
