#pragma once

#include "ui/kit_language.h"

#include <QDateTime>
#include <QString>

namespace qv {

struct LiveJoin;

// When a live class starts: "Today, 3:04 PM" on today's local date, else
// "Wed, Dec 16, 3:04 PM" (the weekday, month and day, then the time).
QString liveWhen(const QDateTime &time, const QDateTime &now, Language language);

// The waiting notice's title: "Starting soon — …" for "RECEIVING", else
// "The class has not started yet".
QString liveWaitingTitle(const LiveJoin &join, Language language);
// "Starts <when> · <minutes> min", a line break, and that the page opens the
// class by itself.
QString liveWaitingBody(const LiveJoin &join, const QDateTime &now, Language language);
// The details line: "Live since <time>" while on air with a known on-air
// time, else "Starts <when>".
QString liveTimeLine(const LiveJoin &join, const QDateTime &now, Language language);
// "<minutes> min".
QString liveMinutes(const LiveJoin &join, Language language);

} // namespace qv
