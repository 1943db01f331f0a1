#pragma once

#include <QDateTime>
#include <QUrl>

namespace qv {

// How long before its stated expiry a signed photo address counts as
// lapsed: a profile asked now must come back before the old address stops
// working.
inline constexpr qint64 photoRenewSeconds = 120;

// True when `address` carries the query parameter "e" as a whole number of
// seconds since the Unix epoch and `now` is later than that moment minus
// `photoRenewSeconds`. An address without "e", or with an "e" that is no
// integer, never lapses. An "e" beyond any representable date never lapses
// either (and one far before any lapsed long ago).
bool signedUrlLapsed(const QUrl &address, const QDateTime &now);

} // namespace qv
