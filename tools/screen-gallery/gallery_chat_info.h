#pragma once

#include "screen_walk.h"

// Chat info as the sample student opens it from her chat rooms: Priya's
// direct chat, the study circle's members (and the member search), media
// and settings, and the media page of her doubts chat.
QList<ScreenShot> chatInfoShots();
