import QtQuick
import Quorvel

// Where a location that matches no route ends.
Rectangle {
    id: root

    required property string location

    objectName: "notFound"
    color: Qv.canvas

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        spacing: 12

        QvText {
            width: parent.width
            text: qsTr("Page not found")
            textStyle: Qv.TitleLarge
            horizontalAlignment: Text.AlignHCenter
        }
        QvText {
            width: parent.width
            text: root.location
            color: Qv.muted
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        QvButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Go home")
            onClicked: StudentApp.router.go("/")
        }
    }
}
