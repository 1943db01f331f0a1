#pragma once

#include "screen_walk.h"

// The about page, and its open-source licences.
QList<ScreenShot> aboutShots();
