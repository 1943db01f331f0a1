import QtQuick
import Quorvel

// One signed-in device: its icon, name (with "This phone" on the device
// showing the list), what it is and when it was last used, and "Sign out"
// on every other device.
QvCard {
    id: root

    required property deviceRow device
    signal signOut

    objectName: "device-" + device.deviceId
    padding: 14

    Item {
        implicitHeight: Math.max(badge.height, texts.implicitHeight)

        IconBadge {
            id: badge
            anchors.verticalCenter: parent.verticalCenter
            icon: root.device.icon
            tone: root.device.thisDevice ? Qv.teal : Qv.violet
            size: 44
        }
        Column {
            id: texts
            anchors.left: badge.right
            anchors.leftMargin: 12
            anchors.right: button.visible ? button.left : parent.right
            anchors.rightMargin: button.visible ? 8 : 0
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3

            Row {
                width: parent.width
                spacing: 8

                QvText {
                    width: Math.min(implicitWidth, parent.width - (pill.visible ? pill.width + 8 : 0))
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.device.name
                    textFormat: Text.PlainText
                    textStyle: Qv.TitleSmall
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    wrapMode: Text.NoWrap
                }
                Pill {
                    id: pill
                    visible: root.device.thisDevice
                    anchors.verticalCenter: parent.verticalCenter
                    label: root.device.thisLabel
                    textColor: Qv.success
                    small: true
                }
            }
            QvText {
                width: parent.width
                text: root.device.lastSeenAt.getTime() > 0
                    ? root.device.platform + " · " + qsTr("last used ") + Kit.timeAgo(root.device.lastSeenAt, Kit.language)
                    : root.device.platform
                textStyle: Qv.BodySmall
                color: Qv.muted
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        QvButton {
            id: button
            objectName: "sign-out-" + root.device.deviceId
            visible: !root.device.thisDevice
            enabled: !root.device.busy
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            kind: "text"
            labelColor: Qv.danger
            text: qsTr("Sign out")
            Accessible.name: root.device.signOutTitle
            onClicked: root.signOut()
        }
    }
}
