#pragma once

#include "screen_walk.h"

// The student's account: the notifications, the devices signed in and the
// student's own exams with the form to add one and its date picker.
QList<ScreenShot> accountShots();
