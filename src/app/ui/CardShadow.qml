import QtQuick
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
            // The glow as Qt's RectangularGlow drew it (glow radius half
            // the blur), from a small picture instead of a shader of its own.
            BoxShadow {
                visible: modelData.blur > 0 && modelData.color.a > 0
                anchors.fill: parent
                radius: root.radius
                blur: modelData.blur
                glow: true
                color: modelData.color
            }
        }
    }
}
