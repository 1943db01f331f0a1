import QtQuick
import Quorvel

// A classmate's chat request waiting for the student: who, their course,
// when, what they want to chat about, and "Decline" or "Accept" (both wait
// while the answer is sent).
QvCard {
    id: root

    required property string chatId
    required property string kind
    required property string title
    required property string photoUrl
    required property string course
    required property string time
    required property string reason
    required property bool busy
    signal answered(bool accept)

    objectName: "chat-request-" + chatId
    padding: 14
    color: ChatsLook.requestFill
    radius: Qv.desktop ? 8 : 18

    Column {
        spacing: 10

        Item {
            width: parent.width
            height: Math.max(44, who.implicitHeight)
            ChatAvatar {
                id: avatar
                anchors.verticalCenter: parent.verticalCenter
                kind: root.kind
                title: root.title
                photoUrl: root.photoUrl
                size: 44
            }
            Column {
                id: who
                anchors.left: avatar.right
                anchors.leftMargin: 12
                anchors.right: when.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                QvText {
                    width: parent.width
                    text: root.title
                    textStyle: Qv.TitleSmall
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
                QvText {
                    visible: root.course !== ""
                    width: parent.width
                    text: root.course
                    textStyle: Qv.BodySmall
                    color: ChatsLook.secondary
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
            }
            QvText {
                id: when
                anchors.right: parent.right
                anchors.top: parent.top
                text: root.time
                textStyle: Qv.BodySmall
                color: ChatsLook.secondary
                wrapMode: Text.NoWrap
            }
        }
        QvText {
            width: parent.width
            text: qsTr("Wants to chat about")
            textStyle: Qv.LabelMedium
            color: ChatsLook.secondary
        }
        QvText {
            width: parent.width
            text: root.reason
            textStyle: Qv.BodyMedium
        }
        Row {
            width: parent.width
            spacing: 10
            QvButton {
                objectName: "chat-decline-" + root.chatId
                width: (parent.width - parent.spacing) / 2
                kind: "outlined"
                text: qsTr("Decline")
                Accessible.name: qsTr("Decline") + " " + root.title
                enabled: !root.busy
                onClicked: root.answered(false)
            }
            QvButton {
                objectName: "chat-accept-" + root.chatId
                width: (parent.width - parent.spacing) / 2
                fill: ChatsLook.accent
                text: qsTr("Accept")
                Accessible.name: qsTr("Accept") + " " + root.title
                enabled: !root.busy
                onClicked: root.answered(true)
            }
        }
    }
}
