#pragma once

#include <QString>

namespace qv {

// The coaching code in a typed text or a "/learn/<code>" link: the letters
// and digits after "/learn/" when the text holds such a link, else of the
// whole text; in upper case.
QString coachingCodeFrom(const QString &text);

} // namespace qv
