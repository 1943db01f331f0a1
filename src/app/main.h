#pragma once

class QQuickView;

namespace qv {

// The app's entry, called by the host with the window it made: sets the
// desktop flag and the controls' style, shows the root page with its brand
// splash, then loads the stored sign-ins and language, the fonts, and starts
// the app's pages in it.
// Returns before the loads finish (they need the event loop).
void main(QQuickView &window);

} // namespace qv
