import QtQuick
import Quorvel

// The note that tells who can read the chat: a lock and the privacy of a
// chat between two students, or an eye and that chats are recorded.
Item {
    id: root

    property bool direct: false

    objectName: "chat-recorded"
    implicitHeight: note.height + 12
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    Rectangle {
        id: note
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        width: Math.min(root.width - 32, 420)
        height: row.height + 14
        radius: 9
        color: ChatLook.bannerFill

        Row {
            id: row
            anchors.centerIn: parent
            width: parent.width - 24
            spacing: 6

            Icon {
                id: mark
                name: root.direct ? "lock_rounded" : "visibility_rounded"
                size: 13
                color: ChatLook.bannerInk
            }
            QvText {
                id: label
                width: row.width - mark.width - row.spacing
                text: root.direct ? qsTr("Private between you two. Your coaching can read it only if one of you reports it, or if the coaching asks for it (it opens after an hour and is recorded).") : qsTr("Chats are recorded. Your coaching reads doubts and groups; a chat with a classmate only if it is reported, or if the coaching asks for it.")
                textStyle: Qv.BodySmall
                fontSize: 11.5
                color: ChatLook.bannerInk
                horizontalAlignment: Text.AlignHCenter
                Accessible.ignored: true
            }
        }
    }
}
