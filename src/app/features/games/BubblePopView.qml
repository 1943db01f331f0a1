import QtQuick
import Quorvel

// Bubble pop: bubbles rise from the bottom edge and leave over the top; a
// touch going down on one pops it. The count of popped bubbles sits in the
// top start corner.
Item {
    id: root

    required property GamePlayerController player

    clip: true

    BubbleModel {
        id: field
        player: root.player
    }

    Repeater {
        model: field.bubbles

        GameDisc {
            id: bubble
            required property bubble modelData

            objectName: "bubble-" + modelData.id
            width: 2 * modelData.size
            height: width
            x: modelData.x * root.width - modelData.size
            y: root.height - modelData.rise * (root.height + 2 * modelData.size) - modelData.size
            from: Qt.rgba(1, 1, 1, 0.9)
            to: Qt.rgba(modelData.colour.r, modelData.colour.g, modelData.colour.b, 0.45)
            focus: Qt.point(0.325, 0.325)
            rim: Qt.rgba(1, 1, 1, 0.6)
            rimWidth: 1
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Bubble %1").arg(modelData.id + 1)
            Accessible.onPressAction: field.pop(modelData.id)

            PointHandler {
                onActiveChanged: {
                    if (active)
                        field.pop(bubble.modelData.id);
                }
            }
        }
    }

    QvText {
        objectName: "bubble-count"
        anchors.top: parent.top
        anchors.left: parent.left
        text: "🫧 " + field.popped
        color: Qt.rgba(1, 1, 1, 0.7)
        fontSize: 16
    }
}
