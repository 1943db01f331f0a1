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

    readonly property bool framed: kind !== "text"

    implicitHeight: framed ? Qv.buttonHeight : 40
    implicitWidth: Math.max(framed ? 64 : 48, implicitContentWidth + leftPadding + rightPadding)
    leftPadding: framed ? 20 : 12
    rightPadding: framed ? 20 : 12
    font: Qv.font(Qv.LabelLarge)
    hoverEnabled: true
    Accessible.name: text

    contentItem: Row {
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
            text: root.text
            font: root.font
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.availableWidth - (root.iconName !== "" ? 28 : 0))
            color: !root.enabled ? Qt.rgba(Qv.ink.r, Qv.ink.g, Qv.ink.b, 0.38)
                 : root.kind === "filled" ? "white"
                 : root.kind === "outlined" ? Qv.ink : Qv.violet
        }
        anchors.centerIn: parent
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
