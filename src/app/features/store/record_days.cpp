#include "features/store/record_days.h"

#include "api/model_reading.h"

namespace qv {

std::optional<QDate> recordDayOf(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    const std::optional<QDateTime> moment = parseIsoDateTime(trimmed);
    if (!moment)
        return std::nullopt;
    // The reader hands back local time; only a zoned value needs its UTC day,
    // the others keep the date they were written with.
    const QStringView clock = trimmed.mid(10);
    const bool zoned = clock.endsWith(u'Z') || clock.contains(u'+') || clock.contains(u'-');
    return zoned ? moment->toUTC().date() : moment->date();
}

} // namespace qv
