#pragma once

#include "screen_walk.h"

// A news post with three photos, one attachment of each kind and comments
// by the coaching, the student, another student and one without a date:
// its top, its comments, and the share choice.
QList<ScreenShot> newsPostShots();
