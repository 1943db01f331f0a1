#pragma once

#include "screen_walk.h"

// The store's pages, which no route shows in this build (the router sends
// "/store" home): each is opened as a page of its own over the home screen.
// The store list of the sample student's coaching, with the courses she has.
QList<ScreenShot> storeShots();
