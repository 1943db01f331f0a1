import QtQuick
import Quorvel

// The desktop pane's greeting banner: the weekday, the greeting with the
// first name, the coaching chip (the coaching picker), and "Chats" with its
// unread count when chat is available.
Rectangle {
    id: root

    required property TodayController controller

    implicitHeight: texts.implicitHeight + 44
    radius: 8
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Qv.navy }
        GradientStop { position: 1; color: Qv.violet }
    }

    Column {
        id: texts
        x: 24
        y: 22
        width: parent.width - 48 - (chats.visible ? chats.width + 16 : 0)
        spacing: 8

        Text {
            width: parent.width
            text: Kit.formatWeekday(root.controller.now, Kit.language)
            textFormat: Text.PlainText
            font: Qv.font(Qv.BodySmall)
            color: Qt.rgba(1, 1, 1, 0.7)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "greeting"
            width: parent.width
            text: root.controller.greeting + ", " + root.controller.firstName
            textFormat: Text.PlainText
            font: Qv.fontWith(Qv.HeadlineMedium, 0, 600)
            color: "white"
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        CoachingChip {
            width: Math.min(implicitWidth, parent.width)
            label: root.controller.coachingLabel
            manyCoachings: root.controller.manyCoachings
        }
    }
    ChatsButton {
        id: chats
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 22
        // No button where chat is closed or its list could not be read.
        visible: StudentApp.chatAvailability.available && !StudentApp.chatAvailability.listFailed
        unread: StudentApp.chatAvailability.unread
        onTapped: root.controller.openChats()
    }
}
