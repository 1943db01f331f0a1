import QtQuick
import Quorvel

// A thin track filled from the start by `fraction`.
Rectangle {
    id: root

    property real fraction

    implicitHeight: 4
    radius: 2
    color: Qt.rgba(1, 1, 1, 0.18)

    Rectangle {
        objectName: "page-track-fill"
        height: parent.height
        radius: parent.radius
        width: parent.width * Math.max(0, Math.min(1, root.fraction))
        color: Qv.mint
        Behavior on width {
            NumberAnimation {
                duration: 320
                easing.type: Easing.OutCubic
            }
        }
    }
}
