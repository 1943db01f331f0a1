import QtQuick
import Quorvel

// The bar that replaces the room's top bar while the student searches its
// messages.
Item {
    id: root

    required property ChatRoomController room

    implicitHeight: 64
}
