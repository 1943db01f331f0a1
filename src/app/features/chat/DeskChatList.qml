import QtQuick
import QtQuick.Controls
import Quorvel

// The student's chats, newest first: title, last message and unread count.
// A click opens the chat in place of the page. It stands in the list pane
// until the chat list screen of the chats exists.
Item {
    id: root

    required property DeskChatsController controller
    property string chatId

    AsyncView {
        anchors.fill: parent
        hasValue: root.controller.chatsLoaded
        error: root.controller.chatsError
        empty: root.controller.chats.count === 0
        retryable: true
        heights: [56, 56, 56]
        router: StudentApp.router
        onRetry: root.controller.retryChats()
        emptyArt: "doubt"
        emptyTitle: qsTr("Chats")
        delegate: Component {
            ListView {
                objectName: "desk-chat-rows"
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: root.controller.chats
                ScrollBar.vertical: ScrollBar {}

                delegate: Rectangle {
                    id: row
                    required property string chatId
                    required property string title
                    required property string preview
                    required property int unread
                    required property bool muted
                    readonly property bool chosen: chatId === root.chatId

                    objectName: "desk-chat-" + chatId
                    width: ListView.view.width
                    height: 64
                    color: chosen ? Qv.violetSoft : area.containsMouse ? Qv.canvas : "white"
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: unread > 0 ? title + ", " + Kit.countText(unread) : title
                    Accessible.onPressAction: root.controller.openChat(row.chatId)
                    Keys.onReturnPressed: root.controller.openChat(row.chatId)
                    Keys.onSpacePressed: root.controller.openChat(row.chatId)

                    MouseArea {
                        id: area
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.controller.openChat(row.chatId)
                    }
                    Avatar {
                        id: avatar
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        name: row.title
                        size: 38
                    }
                    Column {
                        anchors.left: avatar.right
                        anchors.leftMargin: 12
                        anchors.right: badge.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        QvText {
                            width: parent.width
                            text: row.title
                            textStyle: Qv.TitleSmall
                            wrapMode: Text.NoWrap
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        QvText {
                            visible: row.preview !== ""
                            width: parent.width
                            text: row.preview
                            textStyle: Qv.BodySmall
                            color: Qv.muted
                            wrapMode: Text.NoWrap
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                    CountBadge {
                        id: badge
                        objectName: "desk-chat-unread-" + row.chatId
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.unread > 0
                        count: row.unread
                    }
                }
            }
        }
    }
}
