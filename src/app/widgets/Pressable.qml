import QtQuick
import Quorvel

// Shrinks its child slightly while pressed and says `tapped` on a tap. Unless
// `tappable`, it neither shrinks nor reacts. Sliding off cancels.
Item {
    id: root

    default property Item child
    property bool tappable: false
    property real pressedScale: 0.965
    // A selection-click haptic on tap; desktops have no haptic engine, so
    // there is nothing to give.
    property bool haptic: true
    readonly property bool pressed: area.pressed && area.containsMouse && tappable
    signal tapped

    implicitWidth: child ? child.implicitWidth : 0
    implicitHeight: child ? child.implicitHeight : 0

    Item {
        id: holder
        anchors.fill: parent
        transformOrigin: Item.Center
        scale: root.pressed ? root.pressedScale : 1

        Behavior on scale {
            NumberAnimation {
                duration: root.pressed ? 180 : 320
                easing.type: root.pressed ? Easing.OutQuad : Easing.OutBack
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.tappable
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.tapped()
    }

    onChildChanged: {
        if (child) {
            child.parent = holder;
            child.anchors.fill = holder;
        }
    }
}
