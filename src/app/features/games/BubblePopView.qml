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

        Rectangle {
            id: bubble
            required property bubble modelData

            objectName: "bubble-" + modelData.id
            width: 2 * modelData.size
            height: width
            radius: width / 2
            x: modelData.x * root.width - modelData.size
            y: root.height - modelData.rise * (root.height + 2 * modelData.size) - modelData.size
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.6)
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.9) }
                GradientStop {
                    position: 1
                    color: Qt.rgba(bubble.modelData.colour.r, bubble.modelData.colour.g, bubble.modelData.colour.b, 0.45)
                }
            }
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Bubble")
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
