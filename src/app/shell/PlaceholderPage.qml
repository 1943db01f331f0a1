import QtQuick
import Quorvel

// The page of a route whose screen is not part of the app yet: its name, so
// the way there can still be followed and checked.
Rectangle {
    id: root

    required property string routeName
    required property string location

    objectName: "placeholder:" + routeName
    color: Qv.canvas

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        spacing: 12

        QvText {
            width: parent.width
            text: root.routeName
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
            visible: StudentApp.router.canPop
            kind: "outlined"
            iconName: "arrow_back"
            text: qsTr("Back")
            onClicked: StudentApp.router.pop()
        }
    }
}
