/*
 * Picks a trimmed label or a translated fallback, so callers get a name even when nobody is signed
 * in.
 */
#include "widgets/coaching_name.h"

namespace qv {

QString coachingNameOf(const std::optional<SignIn> &active, Language language)
{
    const QString label = active ? active->coachingLabel().trimmed() : QString();
    if (!label.isEmpty())
        return label;
    return textIn(language, "qv::CoachingName", QT_TRANSLATE_NOOP("qv::CoachingName", "Coaching"));
}

} // namespace qv
