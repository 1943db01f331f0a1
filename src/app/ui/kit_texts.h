#pragma once

#include "kit_language.h"

#include <QString>

namespace qv {

// The fixed texts of the kit's helpers. English is the source text; the
// Hindi form comes from the app's translations (context "qv::Kit").
enum class KitText {
    SessionEnded,
    NoConnectionLong,
    SomethingWentWrong,
    JustNow,
    MinutesAgo, // %1 = minutes
    HoursAgo, // %1 = hours, two or more
    OneHourAgo, // %1 = 1
    OneDayAgo, // %1 = 1
    DaysAgo, // %1 = days, two to six
};

QString kitText(KitText text, Language language);

} // namespace qv
