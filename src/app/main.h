#pragma once

class QQuickView;

namespace qv {

// The app's entry, called by the host with the window it made: sets the
// desktop flag and the theme, then loads the stored sign-ins and language and
// starts the app in the window's content. Returns before the loads finish
// (they need the event loop); the window shows the canvas colour until then.
void main(QQuickView &window);

} // namespace qv
