#pragma once

#include "screen_walk.h"

// The sample student's assignments: the list on each of its tabs, and the
// Today tab's card of those due within two days.
QList<ScreenShot> assignmentsShots();
