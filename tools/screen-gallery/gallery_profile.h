#pragma once

#include "screen_walk.h"

// The profile tab: the student's figures, the menu and the social links,
// in the desktop layout and outside it, and its language sheet.
QList<ScreenShot> profileShots();
