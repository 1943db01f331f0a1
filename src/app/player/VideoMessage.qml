import QtQuick
import Quorvel

// A notice over the whole player: an icon, a text, an optional detail (up to
// three lines) and an optional action.
Rectangle {
    id: root

    property string iconName
    property string text
    property string detail
    property string actionLabel

    signal action

    anchors.fill: parent
    color: Qt.rgba(0, 0, 0, 0.72)

    Column {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 40)
        spacing: 0

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: root.iconName
            size: 44
            color: Qv.mint
        }
        Item {
            width: 1
            height: 10
        }
        QvText {
            objectName: "video-message"
            width: parent.width
            text: root.text
            textStyle: Qv.TitleSmall
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: root.actionLabel !== "" ? Accessible.AlertMessage : Accessible.StaticText
            Accessible.name: text
        }
        Item {
            width: 1
            height: 6
            visible: root.detail !== ""
        }
        Text {
            objectName: "video-error-code"
            visible: root.detail !== ""
            width: parent.width
            text: root.detail
            color: Qt.rgba(1, 1, 1, 0.54)
            font.pixelSize: 11
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item {
            width: 1
            height: 14
            visible: root.actionLabel !== ""
        }
        QvButton {
            objectName: "video-retry"
            visible: root.actionLabel !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.actionLabel
            onClicked: root.action()
        }
    }
}
