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

    DiscPainter {
        anchors.fill: parent
        from: Qv.mint
        to: Qv.teal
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
