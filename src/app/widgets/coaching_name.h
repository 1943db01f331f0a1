#pragma once

#include "session/sign_in.h"
#include "ui/kit_language.h"

#include <QString>

#include <optional>

namespace qv {

// The name under which the coaching itself speaks (its staff's comments, its
// shorts): the active sign-in's coaching label trimmed, or "Coaching" in
// `language` when there is no sign-in or the label is blank.
QString coachingNameOf(const std::optional<SignIn> &active, Language language);

} // namespace qv
