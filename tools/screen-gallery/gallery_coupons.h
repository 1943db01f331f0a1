#pragma once

#include "screen_walk.h"

// Coupons and Refer & earn: the coupons with the banner, the used and
// expired ones opened, the programme with a friend's code to enter, and
// each screen with nothing to show.
QList<ScreenShot> couponsShots();
