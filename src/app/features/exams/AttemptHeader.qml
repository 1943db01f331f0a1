import QtQuick
import QtQuick.Controls
import Quorvel

// Leave, the test's title and the countdown (when the attempt has a
// deadline). A refused time-up submit is told under it.
Column {
    id: root

    required property AttemptScreenController controller
    signal leaveAsked

    spacing: 6

    Item {
        x: 12
        width: parent.width - 32
        height: 48

        QvButton {
            id: leave
            objectName: "attempt-leave"
            anchors.verticalCenter: parent.verticalCenter
            kind: "text"
            iconName: "close"
            enabled: !root.controller.leaving
            Accessible.name: qsTr("Leave")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Leave")
            onClicked: root.leaveAsked()
        }
        QvText {
            objectName: "attempt-title"
            anchors.left: leave.right
            anchors.leftMargin: 8
            anchors.right: countdown.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: root.controller.title
            textStyle: Qv.TitleLarge
            elide: Text.ElideRight
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        AttemptCountdown {
            id: countdown
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.controller.remainingSeconds >= 0
            seconds: root.controller.remainingSeconds
            text: root.controller.countdownText
        }
    }
    QvText {
        objectName: "time-up-refused"
        x: 20
        width: parent.width - 40
        visible: root.controller.timeUpRefusal !== ""
        text: qsTr("Time is up, but the test could not be submitted: %1").arg(root.controller.timeUpRefusal)
        textStyle: Qv.BodyMedium
        color: Qv.danger
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }
}
