import QtQuick
import Qt5Compat.GraphicalEffects
import Quorvel

// A rounded box shaded from its top left to its bottom right: `start`, then
// `middle` at `middleAt`, then `end` (by default the challenges' dark
// backdrop: navy, deep violet, violet). `twoColours` blends start and end
// alone. Where the scene graph draws no effects, the shade runs left to
// right instead.
Item {
    id: root

    property real radius: 0
    property color start: ChallengeLook.navy
    property color middle: ChallengeLook.deepViolet
    property real middleAt: 0.62
    property color end: ChallengeLook.violet
    property bool twoColours: false
    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software
    readonly property color midColour: twoColours ? Qt.rgba((start.r + end.r) / 2, (start.g + end.g) / 2,
        (start.b + end.b) / 2, (start.a + end.a) / 2) : middle
    readonly property real midAt: twoColours ? 0.5 : middleAt

    Rectangle {
        id: shape
        anchors.fill: parent
        radius: root.radius
        visible: !root.effects
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: root.start }
            GradientStop { position: root.midAt; color: root.midColour }
            GradientStop { position: 1; color: root.end }
        }
    }
    LinearGradient {
        anchors.fill: parent
        visible: root.effects
        source: shape
        start: Qt.point(0, 0)
        end: Qt.point(width, height)
        gradient: Gradient {
            GradientStop { position: 0; color: root.start }
            GradientStop { position: root.midAt; color: root.midColour }
            GradientStop { position: 1; color: root.end }
        }
    }
}
