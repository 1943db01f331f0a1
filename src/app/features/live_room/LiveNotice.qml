import QtQuick
import QtQuick.Controls
import Quorvel

// The notice in the video's place: an icon in the accent colour, a title and
// a body in white on black, and an optional button.
Rectangle {
    id: root

    required property string iconName
    required property string title
    required property string body
    property string actionLabel
    signal actionTriggered

    color: "black"

    Flickable {
        anchors.fill: parent
        contentHeight: Math.max(height, column.implicitHeight + 32)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            anchors.centerIn: parent
            width: Math.min(root.width - 48, 520)
            spacing: 10

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: root.iconName
                size: 40
                color: Qv.violet
            }
            QvText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.title
                textStyle: Qv.TitleMedium
                color: "white"
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            QvText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.body
                textStyle: Qv.BodyMedium
                color: Qt.rgba(1, 1, 1, 0.75)
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            QvButton {
                objectName: "live-notice-action"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.actionLabel !== ""
                text: root.actionLabel
                onClicked: root.actionTriggered()
            }
        }
    }
}
