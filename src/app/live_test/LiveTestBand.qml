import QtQuick
import Quorvel

// The strip along the bottom of a landscape live class that holds the
// question: shaded darker towards the bottom, a teal line along its top.
// As high as its content wants (`contentHeight`, 0 for all it may take), up
// to `maximumHeight`; the content fills the strip under the line.
Item {
    id: root

    property real maximumHeight: 320
    property real contentHeight: 0
    default property alias content: holder.data

    objectName: "live-test-band"
    height: contentHeight > 0 ? Math.min(contentHeight + 1.5, maximumHeight) : maximumHeight

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.rgba(LiveTestLook.night.r, LiveTestLook.night.g, LiveTestLook.night.b, 0.8)
            }
            GradientStop {
                position: 1
                color: Qt.rgba(LiveTestLook.night.r, LiveTestLook.night.g, LiveTestLook.night.b, 0.95)
            }
        }
    }
    // Takes the input that falls on the band, not the class beneath it.
    MouseArea {
        anchors.fill: parent
        onWheel: wheel => wheel.accepted = true
    }
    Item {
        id: holder
        anchors.fill: parent
        anchors.topMargin: 1.5
    }
    Rectangle {
        width: parent.width
        height: 1.5
        color: LiveTestLook.teal
    }
}
