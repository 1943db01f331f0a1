#pragma once

#include <functional>

class QQuickWindow;

namespace qv {

// Calls `then` once, on this thread, after `window` has put its first frame
// on screen: work that the first frame does not need waits for it instead of
// holding it back. Nothing is called while the window draws nothing (hidden,
// or never shown).
void afterFirstFrame(QQuickWindow &window, std::function<void()> then);

} // namespace qv
