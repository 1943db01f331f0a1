import QtQuick
import Quorvel

// The hero's chats button, with the unread count on its corner (3 outside
// it, not clipped). Says `tapped`.
Item {
    id: root

    property int unread: 0
    signal tapped

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    GlassButton {
        id: button
        objectName: "home-chats"
        anchors.fill: parent
        icon: "forum_rounded"
        tooltip: qsTr("Chats")
        onTapped: root.tapped()
    }
    CountBadge {
        objectName: "home-chats-badge"
        visible: root.unread > 0
        count: root.unread
        x: root.width - width + 3
        y: -3
    }
}
