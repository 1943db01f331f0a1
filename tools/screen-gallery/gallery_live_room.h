#pragma once

#include "screen_walk.h"

#include <QList>

// The room of the class on air, played through the sample backend's
// teacher control: the side chat with a pinned message, the class details,
// polls open and closed, the blocked and chat-off strips, an invitation to
// talk and the speaking bar, full screen with the chat and with floating
// messages.
QList<ScreenShot> liveRoomShots();

// The class details in the room's panel (an ended class's rating card).
void showClassDetails(QQuickItem *content);
