import QtQuick
import QtQuick.Controls
import Quorvel

// A round translucent icon button for dark headers; `tooltip` names it.
Pressable {
    id: root

    required property string icon
    required property string tooltip
    implicitWidth: 44
    implicitHeight: 44
    tappable: true
    Accessible.role: Accessible.Button
    Accessible.name: tooltip
    Accessible.onPressAction: root.tapped()
    activeFocusOnTab: true
    Keys.onReturnPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    ToolTip.visible: hover.hovered
    ToolTip.text: tooltip
    ToolTip.delay: 500

    Rectangle {
        radius: 22
        color: Qt.rgba(1, 1, 1, 0.14)
        border.color: Qt.rgba(1, 1, 1, root.activeFocus ? 0.6 : 0.16)
        border.width: 1

        Icon {
            anchors.centerIn: parent
            name: root.icon
            size: 21
            color: "white"
        }
        HoverHandler {
            id: hover
        }
    }
}
