#pragma once

#include "screen_walk.h"

// The student's records: attendance with this month's calendar and with the
// month before (an unknown mark among the rows), and the fees with the
// balance, the instalments and the payments with their receipts.
QList<ScreenShot> recordsShots();
