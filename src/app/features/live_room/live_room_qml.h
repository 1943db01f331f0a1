#pragma once

// The room's controller and records (built without QML) named for QML, so
// the QML tools check every key a view reads.

#include "features/live_room/live_floating_messages.h"
#include "features/live_room/live_room_controller.h"
#include "features/live_room/live_room_models.h"

#include <QQmlEngine>

namespace qv {

struct LiveRoomControllerForeign
{
    Q_GADGET
    QML_FOREIGN(qv::LiveRoomController)
    QML_NAMED_ELEMENT(LiveRoomController)
    QML_UNCREATABLE("The live-class screen makes the room of its class")
};

struct LiveFloatingMessagesForeign
{
    Q_GADGET
    QML_FOREIGN(qv::LiveFloatingMessages)
    QML_NAMED_ELEMENT(LiveFloatingMessages)
    QML_UNCREATABLE("The app has one choice: StudentApp.liveFloatingMessages")
};

struct LiveMessageForeign
{
    Q_GADGET
    QML_FOREIGN(qv::LiveMessage)
    QML_VALUE_TYPE(liveMessage)
};

struct LivePollForeign
{
    Q_GADGET
    QML_FOREIGN(qv::LivePoll)
    QML_VALUE_TYPE(livePoll)
};

struct LivePollOptionForeign
{
    Q_GADGET
    QML_FOREIGN(qv::LivePollOption)
    QML_VALUE_TYPE(livePollOption)
};

} // namespace qv
