#pragma once

#include "screen_walk.h"

// A question with a picture, then a challenge drop played through the
// sample backend: the ready card, a question, its verdict and the result;
// and a game drop's round past its count-in. The
// walk's clock is held so that each timed stage stays for its pictures.
QList<ScreenShot> challengePlayShots();
