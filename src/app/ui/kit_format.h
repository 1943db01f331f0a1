#pragma once

#include "kit_language.h"

#include <QDateTime>
#include <QString>

namespace qv {

// The time texts below are empty for a moment the server did not give
// (`isGivenMoment`): a post, comment or short without a date shows no time
// rather than 1 January 1970.

// How long ago `time` was, seen at `now`: "just now" under a minute (and for
// any moment in the future), then minutes, hours, one to six days, and
// `formatDate` from seven days on.
QString timeAgo(const QDateTime &time, const QDateTime &now, Language language);

// "Jan 5, 2026" / "5 जन॰ 2026": abbreviated month, day and year.
QString formatDate(const QDateTime &date, Language language);
// "Jan 5, 3:04 PM": abbreviated month and day, then the time of day.
QString formatDateTime(const QDateTime &time, Language language);
// "Monday, 5 January": full weekday, day and full month.
QString formatWeekday(const QDateTime &date, Language language);

// A score or mark: whole values without a point, others with at most two
// decimals and no trailing zeros (2.5, 2.25, 3 for 2.999).
QString formatNumber(double value);
// An amount in rupees with Indian grouping: ₹1,50,000 and ₹1,500.50.
QString formatRupees(double amount);
// `part` as a percentage of `whole`, limited to 0..100; 0 when `whole` is 0
// or less.
double percentOf(double part, double whole);

// What `CountBadge` shows: the count below 10, "9+" from 10 on.
QString countBadgeText(int count);
// One or two user-perceived characters of `name` (first and last word),
// upper-cased; "?" for a blank name.
QString avatarInitials(const QString &name);

} // namespace qv
