#pragma once

#include "live_test/live_test_state.h"
#include "ui/kit_language.h"

#include <QString>

namespace qv {

// The status of the pill that stands for the test while it waits or while
// the student has folded the question away: "Joining…"; without a question
// to open (or `canOpen` false) that the student is in and waits for the
// first or the next question; else "Question <n> of <total>".
QString liveTestPillStatus(const LiveTestState &state, bool canOpen, Language language);

} // namespace qv
