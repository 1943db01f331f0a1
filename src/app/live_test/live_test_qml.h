#pragma once

// The live test's controller and records (built without QML) named for QML:
// the controller as `StudentApp.liveTest`, the records as value types, so
// the QML tools check every key a view reads.

#include "live_test/live_now_card.h"
#include "live_test/live_test_controller.h"
#include "live_test/live_test_models.h"
#include "live_test/live_test_muted.h"

#include <QQmlEngine>

namespace qv {

struct LiveTestControllerForeign
{
    Q_GADGET
    QML_FOREIGN(qv::LiveTestController)
    QML_NAMED_ELEMENT(LiveTestController)
    QML_UNCREATABLE("The app has one live test: StudentApp.liveTest")
};

struct LiveTestMutedForeign
{
    Q_GADGET
    QML_FOREIGN(qv::LiveTestMuted)
    QML_NAMED_ELEMENT(LiveTestMuted)
    QML_UNCREATABLE("The app has one sound switch: StudentApp.liveTestMuted")
};

struct LiveQuestionForeign
{
    Q_GADGET
    QML_FOREIGN(qv::LiveQuestion)
    QML_VALUE_TYPE(liveQuestion)
};

struct LiveOptionForeign
{
    Q_GADGET
    QML_FOREIGN(qv::LiveOption)
    QML_VALUE_TYPE(liveOption)
};

struct LiveRevealedForeign
{
    Q_GADGET
    QML_FOREIGN(qv::LiveRevealed)
    QML_VALUE_TYPE(liveRevealed)
};

struct LiveFinishedForeign
{
    Q_GADGET
    QML_FOREIGN(qv::LiveFinished)
    QML_VALUE_TYPE(liveFinished)
};

struct LiveNowCardForeign
{
    Q_GADGET
    QML_FOREIGN(qv::LiveNowCard)
    QML_VALUE_TYPE(liveNowCard)
};

} // namespace qv
