import QtQuick
import Quorvel

// A round initials avatar on the mint gradient.
Item {
    id: root

    required property string name
    required property real size
    readonly property string initials: Kit.initials(name)

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Graphic
    Accessible.name: name

    // The gradient runs from the top-left corner of the box to the bottom-
    // right one. A horizontal gradient on the disc turned by 45° does the
    // same without drawing the disc off screen first (the turn leaves a
    // circle as it is); the disc spans 0.146 to 0.854 of that diagonal, so
    // its ends take the colours found there.
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        rotation: 45
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: Qt.tint(Qv.mint, Qt.rgba(Qv.teal.r, Qv.teal.g, Qv.teal.b, 0.146))
            }
            GradientStop {
                position: 1
                color: Qt.tint(Qv.mint, Qt.rgba(Qv.teal.r, Qv.teal.g, Qv.teal.b, 0.854))
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.color: Qt.rgba(1, 1, 1, 0.7)
        border.width: 2
    }
    Text {
        objectName: "avatarInitials"
        anchors.centerIn: parent
        text: root.initials
        textFormat: Text.PlainText
        font: Qv.fontWith(Qv.BodyMedium, 0.36 * root.size, 800)
        color: Qv.navy
    }
}
