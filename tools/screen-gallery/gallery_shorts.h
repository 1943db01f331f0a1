#pragma once

#include "screen_walk.h"

// The shorts feed, the feed with no shorts, and the Today strip of shorts
// (also in the desktop Today pane's side column).
QList<ScreenShot> shortsShots();
