#pragma once

// The chat room's controller (built without QML) named for QML, so the QML
// tools check every key a view reads.

#include "features/chat/chat_room_controller.h"

#include <QQmlEngine>

namespace qv {

struct ChatRoomControllerForeign
{
    Q_GADGET
    QML_FOREIGN(qv::ChatRoomController)
    QML_NAMED_ELEMENT(ChatRoomController)
};

} // namespace qv
