import QtQuick
import QtQuick.Controls
import Quorvel

// The theme's buttons: "filled" (violet, white label), "outlined" (ink label,
// the shared control border) and "text" (violet label, no frame).
Button {
    id: root

    property string kind: "filled"
    property color fill: Qv.violet
    property string iconName
    // The label's colour while enabled (a text button on a dark page takes
    // white).
    property color labelColor: kind === "filled" ? "white" : kind === "outlined" ? Qv.ink : Qv.violet

    readonly property bool framed: kind !== "text"

    implicitHeight: framed ? Qv.buttonHeight : 40
    implicitWidth: Math.max(framed ? 64 : 48, implicitContentWidth + leftPadding + rightPadding)
    // The controls style leaves room around its buttons; ours fill their box.
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    leftPadding: framed ? 20 : 12
    rightPadding: framed ? 20 : 12
    font: Qv.font(Qv.LabelLarge)
    hoverEnabled: true
    Accessible.name: text

    // Sized by the label's natural width, so a button without a set width is
    // as wide as its label; a narrower button elides it.
    contentItem: Item {
        implicitWidth: (root.iconName !== "" ? 28 : 0) + label.implicitWidth
        implicitHeight: Math.max(label.implicitHeight, root.iconName !== "" ? 20 : 0)

        Row {
            anchors.centerIn: parent
            spacing: 8
            Icon {
                visible: root.iconName !== ""
                name: root.iconName
                size: 20
                color: label.color
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: label
                objectName: "buttonLabel"
                text: root.text
                font: root.font
                textFormat: Text.PlainText
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.availableWidth - (root.iconName !== "" ? 28 : 0))
                color: !root.enabled ? Qt.rgba(Qv.ink.r, Qv.ink.g, Qv.ink.b, 0.38) : root.labelColor
            }
        }
    }

    background: Rectangle {
        radius: root.framed ? Qv.controlRadius : 8
        color: root.kind === "filled"
               ? (root.enabled ? root.fill : Qt.rgba(Qv.ink.r, Qv.ink.g, Qv.ink.b, 0.12))
               : (root.down ? Qt.rgba(Qv.violet.r, Qv.violet.g, Qv.violet.b, 0.12)
                  : root.hovered ? Qt.rgba(Qv.violet.r, Qv.violet.g, Qv.violet.b, 0.06) : "transparent")
        border.width: root.kind === "outlined" ? Qv.controlBorderWidth : 0
        border.color: Qv.controlBorderColor

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            visible: root.kind === "filled" && root.enabled
            color: root.down ? Qt.rgba(0, 0, 0, 0.12) : root.hovered ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
        }
    }
}
