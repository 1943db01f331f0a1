#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonValue>
#include <QString>

namespace qv::sample {

// Moments in the sample files are written relative to the run's start, so
// that "today", "starts in five minutes" and "due tomorrow" hold whenever the
// backend runs:
//   "@now", "@now+5m", "@now-2d+3h"  a moment (units s, m, h, d), answered as
//                                    an ISO-8601 text in UTC
//   "@day", "@day-3"                 a day key of the local calendar
//   "@day+1 18:30"                   a local clock time on that day, as a moment
// Every other text stays as written. Throws std::runtime_error naming the
// text when one starts with "@now" or "@day" but is not one of these forms.
QJsonValue withRunTimes(const QJsonValue &value, const QDateTime &start);

// How the backend writes a moment: ISO-8601 in UTC, "2026-12-16T04:00:00Z".
QString isoMoment(const QDateTime &moment);
// How the backend writes a day: "2026-12-16".
QString dayKey(const QDate &day);
// The day of `moment` on the local calendar.
QDate localDay(const QDateTime &moment);

} // namespace qv::sample
