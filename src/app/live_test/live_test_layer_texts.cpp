/*
 * Makes the one-line status of the waiting or folded-away test from its state. The checks run in a
 * fixed order: joining hides everything else, then waiting, then the question's number.
 */
#include "live_test/live_test_layer_texts.h"

namespace qv {

namespace {

QString layerText(Language language, const char *source)
{
    return textIn(language, "qv::LiveTest", source);
}

} // namespace

QString liveTestPillStatus(const LiveTestState &state, bool canOpen, Language language)
{
    if (state.joining)
        return layerText(language, QT_TRANSLATE_NOOP("qv::LiveTest", "Joining…"));
    // Past this check `question` holds a value, so the last return may read through it.
    if (!canOpen || !state.question) {
        const QString waiting = state.revealed
            ? layerText(language, QT_TRANSLATE_NOOP("qv::LiveTest", "Waiting for the next question"))
            : layerText(language,
                QT_TRANSLATE_NOOP("qv::LiveTest", "Waiting for your teacher to show the first question"));
        return layerText(language, QT_TRANSLATE_NOOP("qv::LiveTest", "You're in!")) + QLatin1Char(' ')
            + waiting;
    }
    // The index counts from 0: index 4 of 10 reads "Question 5 of 10".
    return layerText(language, QT_TRANSLATE_NOOP("qv::LiveTest", "Question %1 of %2"))
        .arg(state.question->index + 1)
        .arg(state.question->total);
}

} // namespace qv
