/*
 * Fills a translated template: each arg call replaces the lowest marker left, so the count must
 * come before the seconds.
 */
#include "live_test/live_test_texts.h"

namespace qv {

QString liveTestFacts(int questionCount, int secondsPerQuestion, Language language)
{
    return textIn(
        language, "qv::LiveTest", QT_TRANSLATE_NOOP("qv::LiveTest", "%1 questions · %2 seconds each"))
        .arg(questionCount)
        .arg(secondsPerQuestion);
}

} // namespace qv
