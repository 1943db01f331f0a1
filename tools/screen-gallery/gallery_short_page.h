#pragma once

#include "screen_walk.h"

// One short's page playing, its comments sheet over the page, the sample
// notice of a demo short and the failure view of a short without a video.
QList<ScreenShot> shortPageShots();
