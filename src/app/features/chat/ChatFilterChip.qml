import QtQuick
import Quorvel

// One filter of the chats list: its label and, when given, a count; the
// chosen one filled light green.
Rectangle {
    id: root

    required property string label
    required property bool selected
    property int count: 0
    signal tapped

    implicitWidth: row.implicitWidth + 28
    implicitHeight: 34
    radius: height / 2
    color: selected ? ChatsLook.chipFill : "transparent"
    border.width: 1
    border.color: selected ? ChatsLook.chipFill : ChatsLook.chipLine
    activeFocusOnTab: true
    Accessible.role: Accessible.RadioButton
    Accessible.name: count > 0 ? label + ", " + count : label
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: height / 2
        color: "transparent"
        border.width: 2
        border.color: Qv.violet
        visible: root.activeFocus
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        QvText {
            text: root.label
            fontSize: 14
            fontWeight: Font.DemiBold
            color: root.selected ? ChatsLook.chipInk : ChatsLook.secondary
        }
        QvText {
            visible: root.count > 0
            text: String(root.count)
            fontSize: 14
            fontWeight: Font.DemiBold
            color: root.selected ? ChatsLook.chipInk : ChatsLook.secondary
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
