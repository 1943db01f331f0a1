#pragma once

#include <QDate>
#include <QStringView>

#include <optional>

namespace qv {

// The calendar day a record's date text names: an ISO date or date-time ("T"
// or a blank between). A value with a zone ("Z" or an offset) is placed on
// its day in UTC, one without on the day as written; never moved into the
// local zone, so a class late at night does not slide to the next day. None
// when the text does not parse.
std::optional<QDate> recordDayOf(QStringView text);

} // namespace qv
