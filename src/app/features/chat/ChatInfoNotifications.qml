import QtQuick
import Quorvel

// The card with the "Notifications" row: "Muted" or "On"; a tap asks how
// long to mute (or unmutes).
ChatInfoCard {
    id: root

    required property ChatInfoController info

    ChatInfoRow {
        objectName: "info-notifications"
        icon: "notifications"
        label: qsTr("Notifications")
        value: root.info.muted ? qsTr("Muted") : qsTr("On")
        onTapped: root.info.run("mute")
    }
}
