#pragma once

#include "screen_walk.h"

// The student's certificates: the list, the Maths Basics certificate's PDF
// drawn in the viewer, and the course screen with its certificate card.
QList<ScreenShot> certificatesShots();
