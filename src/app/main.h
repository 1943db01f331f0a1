#pragma once

class QQuickView;

namespace qv {

// The app's entry, called by the host with the window it made: sets the
// desktop flag and runs the app in the window's content.
void main(QQuickView &window);

} // namespace qv
