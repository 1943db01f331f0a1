import QtQuick
import Quorvel

// The chats on the desktop: the chat list beside the open chat, under a top
// bar with the "Me" and "Chats" crumbs. While chat is closed to the student
// or its rules wait to be accepted, a centred card holds the chat gate
// instead. `chatId` is the chat to open ("" for none).
Rectangle {
    id: root

    property string chatId
    readonly property alias controller: chats

    objectName: "deskChats"
    color: Qv.canvas

    DeskChatsController {
        id: chats
        onFailed: error => Kit.showMessage(Kit.errorText(error, Kit.language))
    }

    DeskTopBar {
        id: bar
        width: parent.width
        crumbs: [{
                "label": qsTr("Me"),
                "route": "/?tab=4"
            }, {
                "label": qsTr("Chats")
            }]
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Loader {
            anchors.fill: parent
            sourceComponent: chats.gateNeeded ? gateCard : panes
        }
    }

    Component {
        id: gateCard
        Flickable {
            contentWidth: width
            contentHeight: Math.max(height, card.height + 48)
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Rectangle {
                id: card
                objectName: "desk-chats-gate"
                width: Math.min(560, parent.width - 48)
                height: gate.implicitHeight
                x: (parent.width - width) / 2
                y: Math.max(24, (parent.height - height) / 2)
                radius: 12
                color: "white"
                border.width: 1
                border.color: Qv.deskLine
                clip: true

                DeskChatGate {
                    id: gate
                    width: parent.width
                    controller: chats
                }
            }
        }
    }

    Component {
        id: panes
        Item {
            Rectangle {
                id: listPane
                objectName: "desk-chats-list"
                width: 340
                height: parent.height
                color: "white"

                DeskChatList {
                    anchors.fill: parent
                    anchors.rightMargin: 1
                    controller: chats
                    chatId: root.chatId
                }
                Rectangle {
                    anchors.right: parent.right
                    width: 1
                    height: parent.height
                    color: Qv.deskLine
                }
            }
            // The room of the chosen chat stands here once chat rooms
            // exist; until then, as without a chat, the placeholder.
            Item {
                objectName: "desk-chats-room"
                anchors.left: listPane.right
                anchors.right: parent.right
                height: parent.height

                Column {
                    objectName: "desk-chats-placeholder"
                    anchors.centerIn: parent
                    spacing: 12
                    Icon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "chat_bubble_outline_rounded"
                        size: 40
                        color: Qv.faint
                    }
                    QvText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Chats")
                        textStyle: Qv.TitleMedium
                        color: Qv.muted
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
        }
    }
}
