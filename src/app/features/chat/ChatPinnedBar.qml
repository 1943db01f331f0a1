import QtQuick
import Quorvel

// The one-line bar with a group's newest pinned message: a pin and
// "<sender>: <preview>". It has no action of its own; it changes as the
// loaded messages do.
Item {
    id: root

    required property ChatRoomController room

    objectName: "chat-pinned"
    visible: root.room.hasPinned
    implicitHeight: visible ? 48 : 0
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Pinned message: %1").arg(root.room.pinnedLine)

    CardShadow {
        anchors.fill: parent
        radius: 0
        strength: 0.5
    }
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(1, 1, 1, 0.95)

        Rectangle {
            id: pin

            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 34
            height: 34
            radius: 8
            color: ChatsLook.pinnedFill

            Icon {
                anchors.centerIn: parent
                name: "push_pin"
                size: 18
                color: ChatsLook.secondary
            }
        }
        QvText {
            objectName: "chat-pinned-line"
            anchors.left: pin.right
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: root.room.pinnedLine
            textStyle: Qv.BodyMedium
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}
