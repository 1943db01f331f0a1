#pragma once

#include "screen_walk.h"

#include "frame_counter.h"

#include <QString>

class QQuickView;

// Whether the page shown in `view` for `shot`, left alone once it has loaded
// and its motion is over, draws at most 12 frames in 3 s: nothing until
// something changes, apart from the aurora's stepped lights (under three a
// second) and a countdown's new text (one a second). A slow machine draws
// fewer frames, never more. `report` says what it drew, or why it fails.
bool staysQuietLeftAlone(
    QQuickView &view, const qvtest::FrameCounter &frames, const ScreenShot &shot, QString &report);
