#pragma once

#include "screen_walk.h"

// The coaching's gallery: the albums (one without a cover), an album with
// photos and a video, one with an item not yet available, an album with
// nothing in it yet, and the Today tab's strip. The album with a hosted
// video stays out: its thumbnail comes from the video service, which a walk
// without the internet cannot reach.
QList<ScreenShot> galleryShots();
