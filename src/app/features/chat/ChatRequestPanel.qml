import QtQuick
import Quorvel

// A classmate asks to chat: who and why, and "Decline" or "Accept" (both
// wait while the answer is sent).
ChatPanel {
    id: root

    required property ChatRoomController room

    objectName: "chat-request-panel"

    QvText {
        objectName: "chat-request-line"
        width: parent.width
        text: root.room.requestLine
        textStyle: Qv.TitleSmall
        horizontalAlignment: Text.AlignHCenter
    }
    QvText {
        objectName: "chat-request-reason"
        visible: root.room.requestReason !== ""
        width: parent.width
        text: root.room.requestReason
        textStyle: Qv.BodyMedium
        color: ChatsLook.secondary
        horizontalAlignment: Text.AlignHCenter
    }
    Row {
        width: parent.width
        spacing: 10

        QvButton {
            objectName: "chat-request-decline"
            width: (parent.width - parent.spacing) / 2
            kind: "outlined"
            text: qsTr("Decline")
            enabled: !root.room.answering
            onClicked: root.room.answerRequest(false)
        }
        QvButton {
            objectName: "chat-request-accept"
            width: (parent.width - parent.spacing) / 2
            fill: ChatsLook.accent
            text: qsTr("Accept")
            enabled: !root.room.answering
            onClicked: root.room.answerRequest(true)
        }
    }
}
