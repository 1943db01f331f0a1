#pragma once

#include "ui/kit_language.h"

#include <QString>

namespace qv {

// A live test's facts: "5 questions · 30 seconds each".
QString liveTestFacts(int questionCount, int secondsPerQuestion, Language language);

} // namespace qv
