import QtQuick
import QtQuick.Window
import Quorvel

// Whether a looping animation of `item` may run: only while the item is
// shown, its window is on screen (neither hidden nor minimised) and the
// desktop does not ask for reduced motion. Every tick of a loop costs the
// window a frame, so nothing loops where nobody sees it. A decoration plays
// its loop `plays` times each time it comes into view (the gate opens again)
// and then rests, so a page left alone draws nothing.
QtObject {
    required property Item item
    readonly property bool running: item.visible && !Qv.reducedMotion
        && item.Window.visibility !== Window.Minimized && item.Window.visibility !== Window.Hidden
    readonly property int plays: 3
}
