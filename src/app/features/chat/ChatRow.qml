import QtQuick
import QtQuick.Controls
import Quorvel

// One chat of the chats list: its picture (with the online dot), the title
// and time over the last line (or who types), the ticks of an own last
// message, an attachment's icon, the status pill, the muted and pinned
// marks and the unread badge. `chosen` marks the chat open beside the list.
Rectangle {
    id: root

    required property string chatId
    required property string kind
    required property string title
    required property string photoUrl
    required property string line
    required property bool typing
    required property string time
    required property int unread
    required property string badge
    required property bool muted
    required property bool pinned
    required property bool online
    required property string ticks
    required property string attachment
    required property string pill
    required property string pillTone
    required property bool busy
    property bool chosen: false
    property string key: "chat-row-" + chatId
    signal tapped

    objectName: key
    implicitHeight: 76
    color: chosen ? Qv.violetSoft : area.containsMouse || activeFocus ? Qv.canvas : "white"
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: unread > 0 ? line + ", " + badge : line
    Accessible.onPressAction: root.open()
    Keys.onReturnPressed: root.open()
    Keys.onSpacePressed: root.open()

    function open() {
        if (!root.busy)
            root.tapped();
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: root.busy ? Qt.ArrowCursor : Qt.PointingHandCursor
        onClicked: root.open()
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 2
        border.color: Qv.violet
        visible: root.activeFocus
    }

    ChatAvatar {
        id: avatar
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        kind: root.kind
        title: root.title
        photoUrl: root.photoUrl
        size: 54
        online: root.online
    }

    Item {
        id: texts
        anchors.left: avatar.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        height: firstLine.height + 4 + secondLine.height

        Item {
            id: firstLine
            width: parent.width
            height: titleText.implicitHeight
            QvText {
                id: titleText
                anchors.left: parent.left
                anchors.right: timeText.left
                anchors.rightMargin: 8
                text: root.title
                fontSize: 16.5
                fontWeight: root.unread > 0 ? Font.ExtraBold : Font.Bold
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.ignored: true
            }
            QvText {
                id: timeText
                objectName: "chat-time-" + root.chatId
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.time !== ""
                text: root.time
                textStyle: Qv.BodySmall
                fontWeight: root.unread > 0 ? Font.Bold : 0
                color: root.unread > 0 ? ChatsLook.accent : ChatsLook.secondary
                wrapMode: Text.NoWrap
                Accessible.ignored: true
            }
        }

        Row {
            id: secondLine
            anchors.top: firstLine.bottom
            anchors.topMargin: 4
            width: parent.width
            height: Math.max(lineText.implicitHeight, 21)
            spacing: 6

            readonly property real marksWidth: (pillItem.visible ? pillItem.width + spacing : 0)
                + (mutedIcon.visible ? mutedIcon.width + spacing : 0)
                + (pinIcon.visible ? pinIcon.width + spacing : 0)
                + (badgeItem.visible ? badgeItem.width + spacing : 0)
                + (spinner.visible ? spinner.width + spacing : 0)
                + (tickIcon.visible ? tickIcon.width + spacing : 0)
                + (fileIcon.visible ? fileIcon.width + spacing : 0)

            Icon {
                id: tickIcon
                objectName: "row-tick-" + root.chatId
                anchors.verticalCenter: parent.verticalCenter
                visible: root.ticks !== ""
                name: root.ticks === "seen" ? "done_all" : "done"
                size: 18
                color: root.ticks === "seen" ? ChatsLook.seen : ChatsLook.secondary
            }
            Icon {
                id: fileIcon
                anchors.verticalCenter: parent.verticalCenter
                visible: root.attachment !== ""
                name: root.attachment === "photo" ? "photo_camera" : "description"
                size: 16
                color: ChatsLook.secondary
            }
            QvText {
                id: lineText
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, secondLine.width - secondLine.marksWidth)
                text: root.line
                textStyle: Qv.BodyMedium
                fontWeight: root.typing || root.unread > 0 ? Font.DemiBold : 0
                color: root.typing ? ChatsLook.accent : root.unread > 0 ? ChatsLook.ink : ChatsLook.secondary
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.ignored: true
            }
            Pill {
                id: pillItem
                anchors.verticalCenter: parent.verticalCenter
                visible: root.pill !== ""
                label: root.pill
                small: true
                textColor: root.pillTone === "requested" ? ChatsLook.requested
                         : root.pillTone === "timeLeft" ? ChatsLook.timeLeft : ChatsLook.mutedGrey
            }
            Icon {
                id: mutedIcon
                anchors.verticalCenter: parent.verticalCenter
                visible: root.muted
                name: "volume_off"
                size: 16
                color: ChatsLook.secondary
            }
            Icon {
                id: pinIcon
                anchors.verticalCenter: parent.verticalCenter
                visible: root.pinned && root.unread === 0
                name: "push_pin"
                size: 16
                color: ChatsLook.secondary
            }
            Rectangle {
                id: badgeItem
                objectName: "chat-unread-" + root.chatId
                anchors.verticalCenter: parent.verticalCenter
                visible: root.unread > 0
                height: 21
                width: Math.max(21, badgeText.implicitWidth + 12)
                radius: height / 2
                color: root.muted ? ChatsLook.mutedGrey : ChatsLook.accent
                QvText {
                    id: badgeText
                    anchors.centerIn: parent
                    text: root.badge
                    fontSize: 11.5
                    fontWeight: Font.Bold
                    color: "white"
                    wrapMode: Text.NoWrap
                    Accessible.ignored: true
                }
            }
            BusyIndicator {
                id: spinner
                anchors.verticalCenter: parent.verticalCenter
                visible: root.busy
                running: root.busy
                width: 18
                height: 18
                Accessible.ignored: true
            }
        }
    }

    Rectangle {
        anchors.left: texts.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Qv.line
    }
}
