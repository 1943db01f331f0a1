/*
 * Builds length texts by splitting seconds into minutes and a rest, and leaves the clock form to
 * the shared video clock.
 */
#include "features/student_videos/student_video_texts.h"

#include "media/video/video_clock.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

QString studentVideoText(Language language, const char *source)
{
    return textIn(language, "qv::StudentVideos", source);
}

} // namespace

QString lengthLimit(int seconds, Language language)
{
    // 150 gives 2 and 30, so both parts are shown; 900 gives 15 and 0, so the seconds are dropped.
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    const QString secondsText
        = studentVideoText(language, QT_TRANSLATE_NOOP("qv::StudentVideos", "%1 s")).arg(rest);
    if (minutes == 0)
        return secondsText;
    const QString minutesText
        = studentVideoText(language, QT_TRANSLATE_NOOP("qv::StudentVideos", "%1 min")).arg(minutes);
    if (rest == 0)
        return minutesText;
    return minutesText + u' ' + secondsText;
}

QString formatClock(std::chrono::milliseconds duration)
{
    return clock(duration);
}

} // namespace qv
