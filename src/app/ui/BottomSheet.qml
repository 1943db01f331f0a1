import QtQuick
import QtQuick.Controls
import Quorvel

// A modal sheet at the bottom of the window, as tall as its content (at most
// 85 % of the window); Esc or a press outside closes it.
Popup {
    id: root

    readonly property Item host: parent
    readonly property real hostWidth: host ? host.width : 0
    readonly property real hostHeight: host ? host.height : 0

    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24
    bottomPadding: 20
    width: Qv.sheetMaxWidth > 0 ? Math.min(Qv.sheetMaxWidth, hostWidth) : Math.min(640, hostWidth)
    height: Math.min(implicitHeight, hostHeight * 0.85)
    x: (hostWidth - width) / 2
    y: hostHeight - height

    background: Rectangle {
        color: "white"
        radius: Qv.dialogRadius
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }
}
