#pragma once

#include "ui/kit_language.h"

#include <QString>

// The exam countdown card and its sheet: the day texts and which exams are
// near.
namespace qv::home {

// "Today" below 1 day, "Tomorrow" at 1, else "{n} days left".
QString examWhen(qint64 daysLeft, Language language);
// Today, tomorrow or past.
bool examSoon(qint64 daysLeft);
// The number the desktop card shows: never below 0.
qint64 examDaysShown(qint64 daysLeft);
// `examWhen` with the first occurrence of the day count's digits taken out
// ("days left"), trimmed; for a past exam the text of today.
QString examWhenWords(qint64 daysLeft, Language language);
// Only an https address is opened.
bool examLinkOpens(const QString &link);

} // namespace qv::home
