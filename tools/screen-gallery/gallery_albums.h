#pragma once

#include "screen_walk.h"

// The coaching's gallery: the albums (one without a cover), an album with
// photos, a video, a hosted video and an item not yet available, an album
// with nothing in it yet, and the Today tab's strip.
QList<ScreenShot> galleryShots();
