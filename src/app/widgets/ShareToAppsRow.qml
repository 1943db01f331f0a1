import QtQuick
import QtQuick.Controls
import Quorvel

// An entry of the share choice: its glyph in its colour and its text; a tap,
// Space or Enter chooses it.
AbstractButton {
    id: root

    property string iconName
    property color tone: Qv.ink

    width: parent ? parent.width : implicitWidth
    implicitHeight: 52
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    background: Rectangle {
        radius: 12
        color: root.hovered || root.visualFocus ? Qv.canvas : "transparent"
        border.width: root.visualFocus ? 1 : 0
        border.color: Qv.violet
    }
    contentItem: Item {
        Icon {
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            name: root.iconName
            size: 24
            color: root.tone
        }
        QvText {
            x: 46
            width: parent.width - x
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textStyle: Qv.BodyLarge
            lineHeight: 1
            elide: Text.ElideRight
            maximumLineCount: 1
            wrapMode: Text.NoWrap
        }
    }
}
