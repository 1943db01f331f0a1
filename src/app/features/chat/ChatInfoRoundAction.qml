import QtQuick
import Quorvel

// A round button of chat info's head: a white circle holding the icon, the
// label under it.
Item {
    id: root

    required property string icon
    required property string label
    signal tapped

    width: 84
    implicitHeight: 58 + 6 + caption.implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Accessible.onPressAction: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    Rectangle {
        id: circle
        anchors.horizontalCenter: parent.horizontalCenter
        width: 58
        height: 58
        radius: 29
        color: area.pressed ? Qv.pressedFill : "white"
        border.width: root.activeFocus ? 2 : 1
        border.color: root.activeFocus ? Qv.violet : ChatInfoLook.line

        Icon {
            anchors.centerIn: parent
            name: root.icon
            size: 24
            color: ChatInfoLook.actionInk
        }
        MouseArea {
            id: area
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.tapped()
        }
    }
    QvText {
        id: caption
        y: 58 + 6
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.label
        textStyle: Qv.LabelMedium
        color: ChatInfoLook.ink
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
