import QtQuick
import Quorvel

// The look the room header's pills share: white at 94 %, fully rounded ends
// (radius 28) and a soft shadow.
Item {
    property bool focused: false

    CardShadow {
        anchors.fill: parent
        radius: 28
        strength: 0.5
    }
    Rectangle {
        anchors.fill: parent
        radius: Math.min(28, height / 2)
        color: Qt.rgba(1, 1, 1, 0.94)
        border.width: parent.focused ? 2 : 0
        border.color: Qv.violet
    }
}
