import QtQuick
import Quorvel

// A shortcut under an open course of the sidebar's tree.
Item {
    id: root

    required property string label
    property bool selected: false
    signal tapped

    implicitHeight: 30
    implicitWidth: 160
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.selectable: true
    Accessible.selected: selected
    Accessible.onPressAction: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: root.selected ? Qv.violetSoft
             : area.containsMouse || root.activeFocus ? Qt.rgba(Qv.ink.r, Qv.ink.g, Qv.ink.b, 0.05)
             : "transparent"
    }
    Rectangle {
        width: 2
        height: parent.height
        color: root.selected ? Qv.violet : "transparent"
    }
    Text {
        x: 12
        width: parent.width - 16
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        textFormat: Text.PlainText
        font: Qv.fontWith(Qv.BodyMedium, 12.5, root.selected ? 600 : 400)
        color: root.selected ? Qv.violet : Qv.muted
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
