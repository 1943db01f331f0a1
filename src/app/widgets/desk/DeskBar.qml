import QtQuick
import Quorvel

// A thin progress bar: `value` (clamped to 0..1) filled in `color` on the
// progress track.
Rectangle {
    id: root

    property real value: 0
    property color fill: Qv.violet
    property real barHeight: 4
    readonly property real shown: Math.max(0, Math.min(1, value))

    implicitWidth: 120
    implicitHeight: barHeight
    radius: barHeight
    color: "#ECEAF3"
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Math.round(shown * 100) + "%"

    Rectangle {
        objectName: "deskBarFill"
        width: parent.width * root.shown
        height: parent.height
        radius: parent.radius
        color: root.fill
        visible: root.shown > 0
    }
}
