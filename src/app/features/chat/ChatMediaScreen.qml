import QtQuick
import Quorvel

// The photos and documents shared in a chat, as a page of their own: of the
// room's loaded files, or of the files chat info hands it (`media`).
Item {
    id: root

    required property ChatRoomController room
    // Chat info's files; without it, the room's.
    property ChatMediaController media: null
    signal closed

    objectName: "chatMediaScreen"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    focus: true
    Keys.onEscapePressed: root.closed()
    Component.onCompleted: forceActiveFocus()

    ChatMediaController {
        id: own
        room: root.media ? null : root.room
    }
    PageScaffold {
        anchors.fill: parent
        title: qsTr("Media and documents")
        holdsBack: true
        color: ChatInfoLook.ground
        onBackHeld: root.closed()

        ChatMediaView {
            anchors.fill: parent
            media: root.media ? root.media : own
        }
    }
}
