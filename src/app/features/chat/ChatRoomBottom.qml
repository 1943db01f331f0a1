import QtQuick
import Quorvel

// The bottom of the chat room: the composer, the request panel or the note
// that says why the student cannot write, as the room's `bottomForm` says.
Item {
    id: root

    required property ChatRoomController room

    implicitHeight: shown.implicitHeight

    Loader {
        id: shown

        width: root.width
        sourceComponent: root.room.bottomForm === "composer" ? composer
                       : root.room.bottomForm === "request" ? request
                       : root.room.bottomForm === "cannotPost" ? cannotPost : null
    }
    Component {
        id: composer
        ChatComposer {
            room: root.room
        }
    }
    Component {
        id: request
        ChatRequestPanel {
            room: root.room
        }
    }
    Component {
        id: cannotPost
        ChatCannotPost {
            room: root.room
        }
    }
}
