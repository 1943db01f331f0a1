#pragma once

#include "api/live_models.h"
#include "ui/kit_language.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The live hero banner: its countdown, the day and time it names, and when
// it asks the live classes again.
namespace qv::home {

// "04:09" under an hour, else "1:02:03" (26 hours: "26:00:00"); negative
// durations count as 0, parts of a second are dropped.
QString liveCountdown(qint64 milliseconds);

enum class LiveDay { Today, Tomorrow, Later };
// By calendar days from now's date to the start's; a past day is today.
LiveDay liveDay(const QDateTime &startsAt, const QDateTime &now);
// "Live at 5:30 PM", "Live tomorrow at ...", "Live on Wed, Mar 5 at ...".
QString liveHeroWhen(const QDateTime &startsAt, const QDateTime &now, Language language);

// When the banner asks the live classes again.
struct LiveRefresh
{
    enum class Kind { None, Every, Once };
    Kind kind = Kind::None;
    qint64 milliseconds = 0;
    // The wait was cut to the longest single wait: when it ends, plan again
    // rather than ask.
    bool planAgain = false;
};
// The longest single wait; a timer's interval is an int of milliseconds,
// so a class weeks away is waited for in steps.
constexpr qint64 longestLiveWait = 60 * 60 * 1000;
// None without classes; the first class on air: every 60 s; started but not
// on air: every 20 s; else once at its start.
LiveRefresh liveRefresh(const QList<MyLiveClass> &classes, const QDateTime &now);

} // namespace qv::home
