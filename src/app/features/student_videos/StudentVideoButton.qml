import QtQuick
import QtQuick.Controls
import Quorvel

// The buttons of the student-video cards that the kit's buttons do not have:
// "tonal" (the tone's label on a soft fill of it) and "text" (the tone's
// label, no frame), with an optional glyph or a small round record dot
// before the label.
Button {
    id: root

    property string kind: "tonal"
    property color tone: Qv.violet
    property string iconName
    // The record dot's colour; none when transparent.
    property color dot: "transparent"

    readonly property bool hasDot: dot.a > 0
    readonly property color ink: enabled ? tone : Qt.rgba(Qv.ink.r, Qv.ink.g, Qv.ink.b, 0.38)

    // One height for both kinds, so that a row of them lines up.
    implicitHeight: Qv.buttonHeight
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    leftPadding: kind === "tonal" ? 18 : 12
    rightPadding: kind === "tonal" ? 18 : 12
    font: Qv.font(Qv.LabelLarge)
    hoverEnabled: true
    Accessible.name: text

    contentItem: Item {
        implicitWidth: (root.iconName !== "" || root.hasDot ? 26 : 0) + label.implicitWidth
        implicitHeight: Math.max(label.implicitHeight, 20)

        Row {
            anchors.centerIn: parent
            spacing: 8
            Icon {
                visible: root.iconName !== ""
                name: root.iconName
                size: 18
                color: root.ink
                anchors.verticalCenter: parent.verticalCenter
            }
            Rectangle {
                visible: root.hasDot && root.iconName === ""
                width: 10
                height: 10
                radius: 5
                color: root.dot
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: label
                text: root.text
                font: root.font
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: root.ink
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth,
                                root.availableWidth - (root.iconName !== "" || root.hasDot ? 26 : 0))
            }
        }
    }

    background: Rectangle {
        radius: root.kind === "tonal" ? Qv.controlRadius : 8
        color: {
            const base = root.enabled ? root.tone : Qv.ink;
            const soft = root.kind === "tonal" ? 0.12 : 0;
            const touch = root.down ? 0.12 : root.hovered ? 0.06 : 0;
            return Qt.rgba(base.r, base.g, base.b, soft + touch);
        }
    }
}
