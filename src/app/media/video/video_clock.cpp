/*
 * Turns a duration into the text of a player's clock, dropping fractions of a second and showing
 * negative durations as zero.
 */
#include "media/video/video_clock.h"

namespace qv {

QString clock(std::chrono::milliseconds duration)
{
    const qint64 total
        = std::max<qint64>(0, std::chrono::duration_cast<std::chrono::seconds>(duration).count());
    const qint64 hours = total / 3600;
    // 3725 s make 62 whole minutes, of which 2 remain beside the 1 hour.
    const qint64 minutes = total / 60 % 60;
    const qint64 seconds = total % 60;
    if (hours == 0)
        return QStringLiteral("%1:%2").arg(minutes).arg(seconds, 2, 10, QChar(u'0'));
    return QStringLiteral("%1:%2:%3")
        .arg(hours)
        .arg(minutes, 2, 10, QChar(u'0'))
        .arg(seconds, 2, 10, QChar(u'0'));
}

} // namespace qv
