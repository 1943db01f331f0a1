import QtQuick
import Quorvel

// A round that cannot be played: what happened, and "Leave".
Item {
    id: root
    objectName: "game-unusable"

    signal leave

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width, 420)
        spacing: 16

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "error_outline_rounded"
            size: 56
            color: "white"
        }
        QvText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("This game could not be loaded.")
            color: "white"
            textStyle: Qv.TitleMedium
            Accessible.role: Accessible.AlertMessage
        }
        QvButton {
            objectName: "game-leave"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Leave")
            onClicked: root.leave()
        }
    }
}
