import QtQuick
import Quorvel

// A thin strip under a video-service lesson: the position, and an amber mark
// at each timed note's second that seeks there when tapped. An empty 18-point
// gap while the length is unknown.
Item {
    id: root

    property int position: 0
    property int duration: 0
    property var marks: []
    required property LessonNotesController notes

    signal seekRequested(int second)

    implicitHeight: duration < 1 ? 18 : 6 + 14 + 8

    Item {
        id: strip
        objectName: "note-timeline"
        visible: root.duration >= 1
        x: 12
        y: 6
        width: root.width - 24
        height: 14

        Rectangle {
            y: 5
            width: parent.width
            height: 4
            radius: 2
            color: Qt.rgba(1, 1, 1, 0.24)
        }
        Rectangle {
            y: 5
            width: root.notes.timelineX(root.position, root.duration, strip.width)
            height: 4
            radius: 2
            color: Qv.teal
        }
        Repeater {
            model: root.duration >= 1 ? root.marks : []
            delegate: Item {
                id: mark
                required property var modelData
                objectName: "note-mark-" + modelData
                x: root.notes.timelineX(modelData, root.duration, strip.width) - 9
                y: -2
                width: 18
                height: 18
                Accessible.role: Accessible.Button
                Accessible.name: VideoKit.clock(mark.modelData * 1000)
                Rectangle {
                    anchors.centerIn: parent
                    width: 4
                    height: 12
                    radius: 2
                    color: Qv.amber
                    border.width: 0.5
                    border.color: Qt.rgba(0, 0, 0, 0.26)
                }
                TapHandler {
                    onTapped: root.seekRequested(mark.modelData)
                }
            }
        }
    }
}
