import QtQuick
import Quorvel

// Chat info's head, centred: the chat's picture (full screen on a tap when
// it has a photo), title, subtitle, a group's description and "only admins"
// pill, and the round Search and Mute buttons.
Column {
    id: root

    required property ChatInfoController info
    signal searchTapped

    width: parent ? parent.width : 0
    topPadding: 20
    bottomPadding: 18
    spacing: 6

    ChatAvatar {
        objectName: "chat-info-photo"
        anchors.horizontalCenter: parent.horizontalCenter
        kind: root.info.kind
        title: root.info.title
        photoUrl: root.info.photoUrl
        size: 116

        MouseArea {
            anchors.fill: parent
            enabled: root.info.photoUrl !== ""
            cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: Dialogs.openChatPhotos(root, root.info.photoAddress, [], 0)
        }
    }
    Item {
        width: 1
        height: 6
    }
    QvText {
        objectName: "chat-info-title"
        x: 24
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        text: root.info.title
        textStyle: Qv.HeadlineSmall
        fontWeight: 700
        color: ChatInfoLook.ink
        Accessible.role: Accessible.Heading
    }
    QvText {
        objectName: "chat-info-subtitle"
        visible: text !== ""
        x: 24
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        text: root.info.subtitle
        textStyle: Qv.BodyMedium
        color: ChatInfoLook.secondary
    }
    QvText {
        objectName: "chat-info-description"
        visible: text !== ""
        x: 24
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        text: root.info.description
        textStyle: Qv.BodyMedium
        color: ChatInfoLook.ink
    }
    Pill {
        objectName: "chat-info-admins-only"
        visible: root.info.onlyAdminsPost
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, root.width - 48)
        label: qsTr("Only admins can send messages")
        textColor: ChatInfoLook.accent
        small: true
    }
    Item {
        width: 1
        height: 10
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter

        ChatInfoRoundAction {
            objectName: "info-search"
            icon: "search"
            label: qsTr("Search")
            onTapped: root.searchTapped()
        }
        ChatInfoRoundAction {
            objectName: "info-mute"
            visible: root.info.offersMute
            icon: root.info.muted ? "notifications_off" : "notifications"
            label: root.info.muted ? qsTr("Unmute") : qsTr("Mute")
            onTapped: root.info.run("mute")
        }
    }
}
