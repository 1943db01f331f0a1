import QtQuick
import Quorvel

// The chats on the desktop: the chat list beside the chosen chat's room,
// under a top bar with the "Me" and "Chats" crumbs. While chat is closed to the student
// or its rules wait to be accepted, a centred card holds the chat gate
// instead. `chatId` is the chat to open ("" for none).
Rectangle {
    id: root

    property string chatId
    // The gate of the whole page: it closes the page while chat is not
    // available or its rules wait (by the last loaded settings).
    readonly property alias controller: gate

    objectName: "deskChats"
    color: Qv.canvas

    ChatGateController {
        id: gate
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
            sourceComponent: gate.closed ? gateCard : panes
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
                height: cardGate.implicitHeight
                x: (parent.width - width) / 2
                y: Math.max(24, (parent.height - height) / 2)
                radius: 12
                color: "white"
                border.width: 1
                border.color: Qv.deskLine
                clip: true

                ChatRulesGate {
                    id: cardGate
                    width: parent.width
                    height: implicitHeight
                    inCard: true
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

                ChatsScreen {
                    anchors.fill: parent
                    anchors.rightMargin: 1
                    inPane: true
                    chosenId: root.chatId
                }
                Rectangle {
                    anchors.right: parent.right
                    width: 1
                    height: parent.height
                    color: Qv.deskLine
                }
            }
            // The room of the chosen chat; without one, a quiet mark.
            Item {
                objectName: "desk-chats-room"
                anchors.left: listPane.right
                anchors.right: parent.right
                height: parent.height

                Loader {
                    anchors.fill: parent
                    active: root.chatId !== ""
                    sourceComponent: ChatRoom {
                        chatId: root.chatId
                        desk: true
                        // Leaving a group clears the chosen chat.
                        onGroupLeft: StudentApp.router.go("/chats")
                    }
                }
                Column {
                    objectName: "desk-chats-placeholder"
                    visible: root.chatId === ""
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
