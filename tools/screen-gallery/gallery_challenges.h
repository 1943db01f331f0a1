#pragma once

#include "screen_walk.h"

// The challenges: the Today tab's card (with the winner card), the list, a
// finished challenge with its podium and winners, a running one with the
// student's own row below the board, and the rewards.
QList<ScreenShot> challengesShots();
