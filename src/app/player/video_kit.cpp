/*
 * Lets QML call the shared player rules with plain numbers. Times arrive as fractional
 * milliseconds, are rounded to the whole units the rules use, and go back as doubles. The object
 * keeps no state, so calls may come in any order.
 */
#include "player/video_kit.h"

#include "media/video/live_edge.h"
#include "media/video/video_clock.h"
#include "media/video/video_controls_rules.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <cmath>

namespace qv {

namespace {

video::Millis millis(double ms)
{
    // Rounds to the nearest millisecond instead of cutting off: 1499.6 becomes 1500.
    return video::Millis(std::llround(ms));
}

} // namespace

QString VideoKit::clock(double ms) const
{
    return qv::clock(millis(ms));
}
QString VideoKit::speedLabel(double speed) const
{
    return video::speedLabel(speed);
}
QList<double> VideoKit::speeds() const
{
    return video::speeds();
}

QString VideoKit::stepTip(const QString &title, bool forward, const QString &language) const
{
    return video::stepTip(title, forward, languageNamed(language));
}

QString VideoKit::volumeValue(double volume, const QString &language) const
{
    // Only the word is translated; the number is rounded, so 0.456 reads as 46%.
    return textIn(
               languageNamed(language), "qv::VideoControls", QT_TRANSLATE_NOOP("qv::VideoControls", "Volume"))
        + QLatin1Char(' ') + QString::number(std::lround(volume * 100)) + QLatin1Char('%');
}

double VideoKit::fraction(double valueMs, double totalMs) const
{
    return video::fraction(millis(valueMs), millis(totalMs));
}

double VideoKit::seekTargetAt(double x, double width, double totalMs) const
{
    const auto target = video::seekTargetAt(x, width, millis(totalMs));
    return target ? double(target->count()) : -1;
}

double VideoKit::liveSeekTarget(double requestedMs, double edgeMs) const
{
    // LiveTime counts microseconds, hence the factor of 1000 both ways: 1500.5 ms goes in as
    // 1500500, and dividing by 1000.0 keeps the fraction.
    const LiveTime target = qv::liveSeekTarget(
        LiveTime(std::llround(requestedMs * 1000)), LiveTime(std::llround(edgeMs * 1000)));
    return double(target.count()) / 1000.0;
}

QPointF VideoKit::markAlignment(int index) const
{
    return video::markAlignment(index);
}
QString VideoKit::volumeIcon(double volume) const
{
    return video::volumeIcon(volume);
}

int VideoKit::doubleClickInterval() const
{
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

} // namespace qv
