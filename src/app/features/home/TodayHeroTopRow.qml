import QtQuick
import Quorvel

// The hero's top row: the coaching chip taking the free width, the chats
// button, and the avatar that opens "Me".
Item {
    id: root

    required property TodayController controller
    signal tabRequested(int tab)

    implicitHeight: 44

    CoachingChip {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, parent.width - (chats.visible ? chats.width + 10 : 0) - avatar.width - 10)
        label: root.controller.coachingLabel
        manyCoachings: root.controller.manyCoachings
    }
    ChatsButton {
        id: chats
        anchors.right: avatar.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        // No button where chat is closed or its list could not be read.
        visible: StudentApp.chatAvailability.available && !StudentApp.chatAvailability.listFailed
        unread: StudentApp.chatAvailability.unread
        onTapped: root.controller.openChats()
    }
    Pressable {
        id: avatar
        objectName: "home-avatar"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        tappable: true
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Me")
        Accessible.onPressAction: root.tabRequested(4)
        Keys.onReturnPressed: root.tabRequested(4)
        Keys.onSpacePressed: root.tabRequested(4)
        onTapped: root.tabRequested(4)

        StudentPhoto {
            name: root.controller.studentName
            size: 44
            Accessible.ignored: true
        }
    }
}
