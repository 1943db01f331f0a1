#pragma once

#include "screen_walk.h"

// The news feed: the feed with unread, pinned and covered posts, the Today
// tab's section and the desktop Today pane's side column with the news and
// plan cards, and the empty feed.
QList<ScreenShot> newsShots();
