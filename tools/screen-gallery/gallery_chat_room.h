#pragma once

#include "screen_walk.h"

// The chat rooms of the sample student: her batch group with its pinned
// notice, day pills, the earlier messages' pill and a classmate typing; the
// study circle's photo album; Arjun's request waiting for her answer; and the
// announcements, where only teachers write.
QList<ScreenShot> chatRoomShots();
