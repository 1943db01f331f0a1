/*
 * Hands plain QML values to the layer's rule and text functions, keeping no state of its own.
 */
#include "live_test/live_test_layer_helpers.h"

#include "live_test/live_test_controller.h"
#include "live_test/live_test_layer_rules.h"
#include "live_test/live_test_layer_texts.h"
#include "live_test/live_test_texts.h"

namespace qv {

LiveTestLayerHelpers::LiveTestLayerHelpers(QObject *parent) : QObject(parent) { }

QString LiveTestLayerHelpers::mode(const QString &location, double width, double height)
{
    // For example, "/live/7?tab=1" in an 800 x 600 window is a live class route under 1000 wide
    // and wider than high, so it gives "band".
    return liveTestModeName(liveTestMode(onLiveClassRoute(location), width, height));
}

QString LiveTestLayerHelpers::pillStatus(
    const LiveTestController *controller, bool canOpen, const QString &language)
{
    // Without a controller the text is empty; the test must come before state() is read through
    // the pointer.
    return controller ? liveTestPillStatus(controller->state(), canOpen, languageNamed(language)) : QString();
}

QString LiveTestLayerHelpers::facts(int questionCount, int secondsPerQuestion, const QString &language)
{
    return liveTestFacts(questionCount, secondsPerQuestion, languageNamed(language));
}

} // namespace qv
