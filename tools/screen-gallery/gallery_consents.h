#pragma once

#include "screen_walk.h"

// Consents and the YouTube connection: Asha's consents (accepted,
// waiting, withdrawable and declined) with a withdrawal asked, her
// connected YouTube page, Rohan's consent gate with the under-18 block and
// his lapsed connection, and the consents page with nothing to answer.
QList<ScreenShot> consentsShots();
