import QtQuick
import Quorvel

// A group's settings tab: notifications, who can read the chat, leaving and
// reporting, and when and by whom the group was made.
Column {
    id: root

    required property ChatInfoController info

    width: parent ? parent.width : 0
    topPadding: 14
    spacing: 14

    ChatInfoNotifications {
        info: root.info
    }
    RecordedBanner {
        width: parent.width
        direct: false
    }
    ChatInfoActionRows {
        info: root.info
        actionRows: root.info.settingsRows
    }
    QvText {
        objectName: "info-created"
        visible: text !== ""
        x: 32
        width: parent.width - 64
        text: root.info.createdLine
        textStyle: Qv.BodySmall
        color: ChatInfoLook.secondary
    }
}
