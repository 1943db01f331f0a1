import QtQuick
import Qt5Compat.GraphicalEffects
import Quorvel

// A rounded box in the brand gradient, `Qv.violet` at the top left to
// `Qv.teal` at the bottom right. Where the scene graph draws no effects, the
// gradient runs left to right instead.
Item {
    id: root

    property real radius: 0
    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software

    Rectangle {
        id: shape
        anchors.fill: parent
        radius: root.radius
        visible: !root.effects
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qv.violet }
            GradientStop { position: 1; color: Qv.teal }
        }
    }
    LinearGradient {
        anchors.fill: parent
        visible: root.effects
        source: shape
        start: Qt.point(0, 0)
        end: Qt.point(width, height)
        gradient: Gradient {
            GradientStop { position: 0; color: Qv.violet }
            GradientStop { position: 1; color: Qv.teal }
        }
    }
}
