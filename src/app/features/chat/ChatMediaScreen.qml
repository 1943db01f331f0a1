import QtQuick
import Quorvel

// The photos and documents shared in a chat, as a page of their own.
Item {
    id: root

    required property ChatRoomController room
    signal closed
}
