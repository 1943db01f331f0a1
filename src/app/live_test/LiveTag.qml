import QtQuick
import Quorvel

// The red "live" tag: a white dot and its text in small capitals.
Rectangle {
    id: root

    property string text

    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 8
    radius: 6
    color: LiveTestLook.red

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 8
            height: 8
            radius: 4
            color: "white"
        }
        QvText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text.toUpperCase()
            textStyle: Qv.LabelSmall
            fontWeight: Font.Bold
            fontLetterSpacing: 0.6
            color: "white"
            wrapMode: Text.NoWrap
        }
    }
}
