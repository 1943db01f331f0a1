#pragma once

#include "session/countries.h"

#include <QString>

namespace qv {

// The text with everything but the ASCII digits 0-9 removed.
QString digitsOf(const QString &text);
// The international number as digits, dial code first, no "+". A number
// typed with its own "+" wins over the chosen country.
QString fullPhone(const Country &country, const QString &typed);
// What the backend receives: "+" and the full number.
QString sentPhone(const QString &full);
// Whether a code may be requested for this number.
bool isValidPhoneIn(const Country &country, const QString &typed);
// Hides the middle of a text: first 2, "X" for the rest, last 3; texts
// shorter than 6 are returned unchanged.
QString maskPhone(const QString &text);
// A stored number for display, with its dial code split off and its middle hidden.
QString showPhone(const QString &phone);

} // namespace qv
