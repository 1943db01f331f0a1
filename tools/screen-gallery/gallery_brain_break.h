#pragma once

#include "screen_walk.h"

// Brain break: the hub, the Learn tab's tile, each game's board past its
// count-in, and the end of a scored and of a relax round.
QList<ScreenShot> brainBreakShots();
