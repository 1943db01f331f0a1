#pragma once

#include <QStringList>

class QQuickWindow;

namespace qvtest {

// Turns the platform's accessibility on, as a screen reader does when it
// starts: controls then fill in their roles and names. The offscreen
// platform has no screen reader to ask for it, so the tests ask themselves.
void activateAccessibility();

// What a screen reader would miss or misread on the page `window` shows,
// walking its accessibility tree from the window down, one line a problem:
//   - a focusable control that has no name;
//   - a name or description that carries markup (a reader says the tags);
//   - two controls side by side (one list) that have one name and no
//     description that tells them apart;
//   - a text a sighted student sees (shown, with letters or digits, on the
//     window and not clipped away) that is neither in the tree itself, nor
//     in the name or description of an element around it, nor inside a
//     control that names what it holds.
// Empty when the page is fine. Turns the accessibility on first.
QStringList accessibilityProblems(QQuickWindow &window);

} // namespace qvtest
