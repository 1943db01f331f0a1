import QtQuick
import Quorvel

// The feed with no shorts, in white on the feed's black.
Item {
    objectName: "shorts-empty"

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 420)
        spacing: 12

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "smart_display"
            size: 72
            color: Qt.rgba(1, 1, 1, 0.7)
        }
        QvText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("No shorts yet")
            textStyle: Qv.TitleMedium
            color: "white"
            Accessible.role: Accessible.Heading
        }
        QvText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Your teachers' short videos — wishes, tips and motivation — will show here.")
            textStyle: Qv.BodyMedium
            color: Qt.rgba(1, 1, 1, 0.7)
        }
    }
}
