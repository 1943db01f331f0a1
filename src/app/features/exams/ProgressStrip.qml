import QtQuick
import Quorvel

// One thin segment per question: navy for the current one, the brand
// gradient for answered ones, pale grey for the rest.
Row {
    id: root

    required property list<paletteEntry> tiles

    objectName: "progress-strip"
    spacing: 3
    height: 5
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Question progress")

    Repeater {
        model: root.tiles
        delegate: Rectangle {
            required property paletteEntry modelData
            required property int index
            width: root.tiles.length > 0 ? (root.width - root.spacing * (root.tiles.length - 1)) / root.tiles.length : 0
            height: 5
            radius: 2.5
            objectName: "strip-" + index
            color: modelData.current ? Qv.navy : modelData.answered ? Qv.violet : Qv.line
            gradient: modelData.answered && !modelData.current ? answeredLook : null

            Behavior on color {
                ColorAnimation {
                    duration: 320
                }
            }
        }
    }

    Gradient {
        id: answeredLook
        orientation: Gradient.Horizontal
        GradientStop {
            position: 0
            color: Qv.violet
        }
        GradientStop {
            position: 1
            color: Qv.teal
        }
    }
}
