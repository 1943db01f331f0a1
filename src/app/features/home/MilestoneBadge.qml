import QtQuick
import Quorvel

// A round streak badge of `days`: earned, a warm gradient with a faint flame
// behind the count; not earned, grey with a lock at the lower right.
Item {
    id: root

    required property int days
    required property bool earned
    property real size: 64

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Graphic
    Accessible.name: String(days)

    CardShadow {
        anchors.fill: disc
        radius: width / 2
        visible: root.earned
    }
    Rectangle {
        id: disc
        anchors.fill: parent
        radius: width / 2
        color: Qv.line
        gradient: root.earned ? warm : null

        Gradient {
            id: warm
            orientation: Gradient.Vertical
            GradientStop { position: 0; color: Qv.amber }
            GradientStop { position: 1; color: Qv.coral }
        }
    }
    Icon {
        anchors.centerIn: parent
        name: "local_fire_department"
        size: root.size * 0.5
        color: root.earned ? Qt.rgba(1, 1, 1, 0.35) : "white"
    }
    Text {
        anchors.centerIn: parent
        text: String(root.days)
        textFormat: Text.PlainText
        font.family: Qv.fontFamily
        font.pixelSize: root.size * 0.32
        font.weight: Font.ExtraBold
        color: root.earned ? "white" : Qv.faint
    }
    Icon {
        visible: !root.earned
        x: root.size - width - root.size * 0.06
        y: root.size - height - root.size * 0.06
        name: "lock"
        size: root.size * 0.24
        color: Qv.faint
    }
}
