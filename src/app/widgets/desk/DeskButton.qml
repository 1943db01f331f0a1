import QtQuick
import QtQuick.Controls
import Quorvel

// The desktop kit's button: at least 34 high, corners of 6, the label at
// weight 600, an optional glyph before it. `filled` takes the theme's filled
// colours; otherwise dark text on white inside a hairline. Disabled when not
// `enabled`.
Button {
    id: root

    property bool filled: false
    property string iconName

    implicitHeight: Math.max(34, implicitContentHeight + topPadding + bottomPadding)
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    leftPadding: 14
    rightPadding: 14
    topPadding: 6
    bottomPadding: 6
    font: Qv.fontWith(Qv.LabelMedium, 0, 600)
    hoverEnabled: true
    Accessible.name: text

    contentItem: Row {
        spacing: 6
        Icon {
            visible: root.iconName !== ""
            name: root.iconName
            size: 16
            color: label.color
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: label
            text: root.text
            font: root.font
            textFormat: Text.PlainText
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
            color: !root.enabled ? Qt.rgba(Qv.ink.r, Qv.ink.g, Qv.ink.b, 0.38) : root.filled ? "white" : Qv.ink
        }
    }

    background: Rectangle {
        radius: 6
        color: root.filled ? (root.enabled ? Qv.violet : Qt.rgba(Qv.ink.r, Qv.ink.g, Qv.ink.b, 0.12)) : "white"
        border.width: root.filled ? 0 : 1
        border.color: Qv.deskLine

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root.down ? Qt.rgba(0, 0, 0, 0.1)
                 : root.hovered || root.visualFocus ? Qt.rgba(Qv.violet.r, Qv.violet.g, Qv.violet.b, 0.06)
                 : "transparent"
        }
    }
}
