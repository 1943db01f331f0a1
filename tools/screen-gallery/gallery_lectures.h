#pragma once

#include "screen_walk.h"

// The sample student's lectures: the notice behind a record route, her
// lecture requests in their states, and the sheet that asks to teach.
QList<ScreenShot> lecturesShots();
