import QtQuick
import Quorvel

// The one-line bar with a group's newest pinned message.
Item {
    id: root

    required property ChatRoomController room

    visible: root.room.hasPinned
    implicitHeight: visible ? 48 : 0
}
