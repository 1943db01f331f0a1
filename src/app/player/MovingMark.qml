import QtQuick
import Quorvel

// The watermark: the student's name in a dark box that glides to the next of
// seven places whenever `index` changes. It takes no clicks.
Item {
    id: root

    property string text
    property int index: 0

    readonly property point alignment: VideoKit.markAlignment(index)

    Rectangle {
        id: box
        objectName: "video-watermark"
        width: label.implicitWidth + 16
        height: label.implicitHeight + 6
        radius: 6
        color: Qt.rgba(0, 0, 0, 0.26)
        x: (root.alignment.x + 1) / 2 * (root.width - width)
        y: (root.alignment.y + 1) / 2 * (root.height - height)

        Behavior on x {
            NumberAnimation {
                duration: 1200
                easing.type: Easing.InOutQuad
            }
        }
        Behavior on y {
            NumberAnimation {
                duration: 1200
                easing.type: Easing.InOutQuad
            }
        }

        Text {
            id: label
            anchors.centerIn: parent
            text: root.text
            color: Qt.rgba(1, 1, 1, 0.6)
            font.pixelSize: 11
            textFormat: Text.PlainText
            // It marks the picture for whoever films the screen; a reader
            // saying the student's own name over the lesson helps no one.
            Accessible.ignored: true
        }
    }
}
