import QtQuick
import QtQuick.Controls
import Quorvel

// The chat rules the student agrees to once before chatting: what is
// recorded and who reads it, study only, no contact details, report or
// block. "I agree" stays fixed under them and waits while it is sent.
PageScaffold {
    id: root

    property bool inCard: false
    property bool busy: false
    signal agreed

    objectName: "chat-rules"
    title: qsTr("Before you chat")
    barShown: !inCard
    implicitHeight: inCard ? rulesColumn.implicitHeight + footer.height + 24 : 0

    Flickable {
        id: scroller
        anchors.top: parent.top
        anchors.bottom: footer.top
        width: parent.width
        contentWidth: width
        contentHeight: rulesColumn.implicitHeight + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: rulesColumn
            y: 12
            width: Math.min(parent.width - 40, 640)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            QvText {
                visible: root.inCard
                width: parent.width
                text: root.title
                textStyle: Qv.TitleLarge
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Illustration {
                anchors.horizontalCenter: parent.horizontalCenter
                art: "doubt"
                size: 150
                width: size
                height: size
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
                        "tone": ChatsLook.ruleRecorded,
                        "text": qsTr("Every message, photo and file is recorded. Your coaching's staff read your doubts and groups. A chat with a classmate stays between you two — staff see only who you chat with. They can read it only if one of you reports it, or if the coaching asks for it (it opens after an hour, and every request is recorded).")
                    }, {
                        "icon": "school_rounded",
                        "tone": ChatsLook.ruleStudy,
                        "text": qsTr("Use chat for study only. Be polite and respectful.")
                    }, {
                        "icon": "lock_rounded",
                        "tone": ChatsLook.rulePrivate,
                        "text": qsTr("Do not share phone numbers, addresses or links — they are hidden from other students.")
                    }, {
                        "icon": "flag_rounded",
                        "tone": ChatsLook.ruleReport,
                        "text": qsTr("If anyone bothers you, report or block them. Your coaching will look into it.")
                    }]
                delegate: QvCard {
                    id: rule
                    required property var modelData
                    width: rulesColumn.width
                    padding: 14
                    radius: Qv.desktop ? 8 : 18
                    Item {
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
                            anchors.verticalCenter: parent.verticalCenter
                            text: rule.modelData.text
                            textStyle: Qv.BodyMedium
                            wrapMode: Text.Wrap
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                }
            }
        }
    }

    Item {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: agree.height + 24

        QvButton {
            id: agree
            objectName: "chat-rules-agree"
            anchors.centerIn: parent
            width: Math.min(parent.width - 40, 640)
            text: root.busy ? "" : qsTr("I agree")
            Accessible.name: qsTr("I agree")
            enabled: !root.busy
            onClicked: root.agreed()
            BusyIndicator {
                anchors.centerIn: parent
                width: 22
                height: 22
                visible: root.busy
                running: root.busy
                Accessible.name: qsTr("I agree")
            }
        }
    }
}
