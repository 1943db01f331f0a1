import QtQuick
import Quorvel

// The room of one chat ("/chat/<id>"), behind the chat rules gate. Back, and
// leaving a group, return to the page underneath (the chats by default).
ChatRulesGate {
    id: root

    required property string chatId

    objectName: "chatScreen"
    content: Component {
        PageScaffold {
            id: page
            title: ""
            barShown: false
            backTo: "/chats"
            color: ChatLook.wallpaper

            ChatRoom {
                anchors.fill: parent
                chatId: root.chatId
                onBackRequested: page.back()
                onGroupLeft: page.router.back(page.backTo)
            }
        }
    }
}
