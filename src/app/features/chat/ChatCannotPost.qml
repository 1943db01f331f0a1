import QtQuick
import Quorvel

// Why the student cannot write here, and "Send a new request" after a closed
// direct chat.
ChatPanel {
    id: root

    required property ChatRoomController room

    objectName: "chat-cannot-post"

    QvText {
        objectName: root.room.cannotPostKey
        width: parent.width
        text: root.room.cannotPostText
        textStyle: Qv.BodyMedium
        color: ChatsLook.secondary
        horizontalAlignment: Text.AlignHCenter
    }
    QvButton {
        objectName: "chat-request-again"
        visible: root.room.offersNewRequest
        anchors.horizontalCenter: parent.horizontalCenter
        kind: "outlined"
        iconName: "person_add_alt"
        text: qsTr("Send a new request")
        onClicked: root.room.requestAgain()
    }
}
