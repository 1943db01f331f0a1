import QtQuick
import Quorvel

// What the chats page shows while it is closed: that chat comes with a
// course (chat not available), or the chat rules with "I agree". It stands
// in the gate card until the chat screens' own gate exists.
Item {
    id: root

    required property DeskChatsController controller

    implicitHeight: content.implicitHeight + 48

    Column {
        id: content
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 14

        EmptyState {
            objectName: "chat-unavailable"
            visible: root.controller.gate === "unavailable"
            width: parent.width
            art: "doubt"
            title: qsTr("Chat comes with your course")
            body: qsTr("Your coaching turns on chat for some courses. When you join one, chat opens here.")
        }

        Column {
            objectName: "chat-rules"
            visible: root.controller.gate === "rules"
            width: parent.width
            spacing: 12

            QvText {
                width: parent.width
                text: qsTr("Before you chat")
                textStyle: Qv.TitleLarge
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            QvText {
                width: parent.width
                text: qsTr("Chat is for your studies. Please read and agree to these rules.")
                textStyle: Qv.BodyMedium
                color: Qv.muted
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Repeater {
                model: [{
                        "icon": "visibility_rounded",
                        "tone": Qv.coral,
                        "text": qsTr("Every message, photo and file is recorded. Your coaching's staff read your doubts and groups. A chat with a classmate stays between you two — staff see only who you chat with. They can read it only if one of you reports it, or if the coaching asks for it (it opens after an hour, and every request is recorded).")
                    }, {
                        "icon": "school_rounded",
                        "tone": Qv.violet,
                        "text": qsTr("Use chat for study only. Be polite and respectful.")
                    }, {
                        "icon": "lock_rounded",
                        "tone": Qv.teal,
                        "text": qsTr("Do not share phone numbers, addresses or links — they are hidden from other students.")
                    }, {
                        "icon": "flag_rounded",
                        "tone": Qv.amber,
                        "text": qsTr("If anyone bothers you, report or block them. Your coaching will look into it.")
                    }]
                delegate: Item {
                    id: rule
                    required property var modelData
                    width: parent.width
                    implicitHeight: Math.max(40, ruleText.implicitHeight)
                    IconBadge {
                        id: badge
                        icon: rule.modelData.icon
                        tone: rule.modelData.tone
                        size: 40
                    }
                    QvText {
                        id: ruleText
                        anchors.left: badge.right
                        anchors.leftMargin: 12
                        anchors.right: parent.right
                        text: rule.modelData.text
                        textStyle: Qv.BodyMedium
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
            DeskButton {
                objectName: "chat-rules-agree"
                anchors.right: parent.right
                text: qsTr("I agree")
                filled: true
                enabled: !root.controller.busy
                onClicked: root.controller.acceptRules()
            }
        }
    }
}
