import QtQuick
import Qt5Compat.GraphicalEffects
import Quorvel

// The two box shadows of `Qv.shadow(strength)` behind a rounded box. Place it
// as a sibling under the box, filling the same rectangle.
Item {
    id: root

    property real radius: Qv.cardRadius
    property real strength: 1

    Repeater {
        model: Qv.shadow(root.strength)

        Item {
            required property var modelData

            x: modelData.x
            y: modelData.y
            width: root.width
            height: root.height

            // A blur-less shadow with spread is an outline.
            Rectangle {
                visible: modelData.blur === 0
                anchors.fill: parent
                anchors.margins: -modelData.spread
                radius: root.radius + modelData.spread
                color: "transparent"
                border.width: modelData.spread
                border.color: modelData.color
            }
            RectangularGlow {
                visible: modelData.blur > 0 && modelData.color.a > 0
                anchors.fill: parent
                glowRadius: modelData.blur / 2
                spread: 0
                color: modelData.color
                cornerRadius: root.radius + glowRadius
            }
        }
    }
}
