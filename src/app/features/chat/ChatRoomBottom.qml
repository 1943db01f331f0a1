import QtQuick
import Quorvel

// The bottom of the chat room: the composer, the request panel or the note
// that says why the student cannot write.
Item {
    id: root

    required property ChatRoomController room

    implicitHeight: 56
}
