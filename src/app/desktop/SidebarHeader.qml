import QtQuick
import Quorvel

// The sidebar's head: the brand's mark on navy (its initial when the picture
// is missing), and, expanded, the product's name over the active coaching.
Item {
    id: root

    required property DeskSidebarController controller
    property bool collapsed: false

    implicitHeight: 64

    Rectangle {
        id: mark
        x: root.collapsed ? (root.width - width) / 2 : 15
        anchors.verticalCenter: parent.verticalCenter
        width: 34
        height: 34
        radius: 8
        color: Qv.navy

        Image {
            id: picture
            anchors.fill: parent
            anchors.margins: 5
            source: root.controller.markSource
            sourceSize.width: 48
            sourceSize.height: 48
            fillMode: Image.PreserveAspectFit
            visible: status === Image.Ready
            Accessible.ignored: true
        }
        Text {
            objectName: "sidebar-initial"
            anchors.centerIn: parent
            visible: picture.status !== Image.Ready
            text: root.controller.initial
            textFormat: Text.PlainText
            font: Qv.fontWith(Qv.BodyMedium, 16, 800)
            color: "white"
        }
    }
    Column {
        anchors.left: mark.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.collapsed

        Text {
            width: parent.width
            text: root.controller.title
            textFormat: Text.PlainText
            font: Qv.font(Qv.TitleSmall)
            color: Qv.ink
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "sidebar-coaching"
            width: parent.width
            visible: text !== ""
            text: root.controller.coachingLabel
            textFormat: Text.PlainText
            font: Qv.fontWith(Qv.BodySmall, 11.5, 400)
            color: Qv.muted
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Qv.deskLine
    }
}
