import QtQuick
import Quorvel

// The message the next one answers, over the composer: "You" in the own
// accent or the sender's name in their colour, and what the message says.
ChatStrip {
    id: root

    required property ChatRoomController room

    objectName: "chat-replying"
    icon: "reply"
    color: room.replyMine ? ChatsLook.accent : room.replyColor
    title: room.replyTitle
    subtitle: room.replySubtitle
    closeName: qsTr("Cancel reply")
    onClosed: room.clearReplyTo()
}
