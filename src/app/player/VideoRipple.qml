import QtQuick
import Quorvel

// The confirmation of a keyboard seek: a pale panel at the right (forward) or
// left (back) edge with the seconds counted so far. It takes no clicks.
Item {
    id: root

    property bool showing: false
    property bool forward: true
    property int seconds: 0

    visible: seconds > 0
    opacity: showing ? 1 : 0

    Behavior on opacity {
        NumberAnimation {
            duration: 180
        }
    }

    Item {
        objectName: root.forward ? "video-ripple-forward" : "video-ripple-back"
        width: root.width * 0.36
        height: root.height
        anchors.right: root.forward ? parent.right : undefined
        anchors.left: root.forward ? undefined : parent.left
        clip: true

        // The inner side is rounded, the outer corners square.
        Rectangle {
            width: parent.width + root.height
            height: parent.height
            x: root.forward ? 0 : -root.height
            radius: root.height
            color: Qt.rgba(1, 1, 1, 0.14)
        }
        Column {
            anchors.centerIn: parent
            spacing: 4

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: root.forward ? "fast_forward" : "fast_rewind"
                size: 30
                color: "white"
            }
            Text {
                objectName: "video-ripple-seconds"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.seconds + qsTr(" s")
                color: "white"
                font.pixelSize: 12
                font.weight: Font.DemiBold
                textFormat: Text.PlainText
            }
        }
    }
}
