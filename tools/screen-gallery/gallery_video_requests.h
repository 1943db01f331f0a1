#pragma once

#include "screen_walk.h"

namespace qv {
class KeyValueStore;
}

// The video requests of the sample student: the list, a request with her
// approved video, a request whose stored upload waits (the backend does not
// know it, so it stays waiting with "Try again"), one without a deadline to
// record, and the Today card.
QList<ScreenShot> videoRequestsShots();

// Stores one unfinished upload of the sample student's for the request she
// is to answer, two of its five parts sent, with a local video of its own;
// before the app starts, which resumes it.
void seedVideoUpload(qv::KeyValueStore &store);
