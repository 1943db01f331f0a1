import QtQuick
import QtQuick.Controls
import Quorvel

// A 54 × 54 pale square with an icon; dimmed and inert while disabled. Its
// label is its tooltip and accessible name.
Pressable {
    id: root

    required property string iconName
    required property string label

    implicitWidth: 54
    implicitHeight: 54
    tappable: enabled
    opacity: enabled ? 1 : 0.35
    activeFocusOnTab: enabled
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()
    ToolTip.visible: hover.hovered
    ToolTip.text: label
    ToolTip.delay: 500

    Behavior on opacity {
        NumberAnimation {
            duration: 180
        }
    }

    Rectangle {
        radius: 16

        HoverHandler {
            id: hover
        }
        color: Qv.canvas
        border.width: root.activeFocus ? 2 : 0
        border.color: Qv.violet
        Icon {
            anchors.centerIn: parent
            name: root.iconName
            size: 24
            color: Qv.ink
        }
    }
}
