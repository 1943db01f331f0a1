/*
 * Creates the one notifier on first use, as a function-local static.
 */
#include "l10n/language_notifier.h"

namespace qv {

LanguageNotifier &LanguageNotifier::instance()
{
    static LanguageNotifier notifier;
    return notifier;
}

} // namespace qv
