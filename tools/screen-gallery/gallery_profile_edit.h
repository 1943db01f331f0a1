#pragma once

#include "screen_walk.h"

// The profile page (Asha's, then with the refusals of an empty save) and
// Rohan's, whose profile misses details: his page and the home screen with
// the card that asks for them.
QList<ScreenShot> profileEditShots();
