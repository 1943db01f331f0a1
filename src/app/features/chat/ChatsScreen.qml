import QtQuick
import Quorvel

// The student's chats ("/chats"), behind the chat rules gate. `inPane`: the
// list stands in the desktop chats page's left pane (no top bar of its own),
// with `chosenId` marked.
ChatRulesGate {
    id: root

    property bool inPane: false
    property string chosenId
    readonly property ChatsController controller: shown && shown.controller ? shown.controller : null

    objectName: "chatsScreen"
    content: Component {
        ChatsList {
            inPane: root.inPane
            chosenId: root.chosenId
        }
    }
}
