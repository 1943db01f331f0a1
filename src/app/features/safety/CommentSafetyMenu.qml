import QtQuick
import QtQuick.Controls
import Quorvel

// The "more" button on another student's comment. Its menu reports the
// comment and, when the caller offers blocking, blocks the comment's author.
ToolButton {
    id: root

    property string authorName
    // Whether the menu offers to block the author.
    property bool blockOffered: true

    signal report()
    signal block()

    objectName: "comment-more"
    padding: 0
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    implicitWidth: 32
    implicitHeight: 32
    hoverEnabled: true
    Accessible.name: qsTr("More")
    ToolTip.visible: hovered
    ToolTip.text: qsTr("More")
    ToolTip.delay: 500

    contentItem: Icon {
        name: "more_vert"
        size: 20
        color: Qv.muted
    }
    background: Rectangle {
        radius: width / 2
        color: root.down ? Qt.rgba(Qv.ink.r, Qv.ink.g, Qv.ink.b, 0.12)
             : root.hovered ? Qt.rgba(Qv.ink.r, Qv.ink.g, Qv.ink.b, 0.06) : "transparent"
    }

    onClicked: menu.open()

    Menu {
        id: menu
        objectName: "comment-menu"
        y: root.height

        MenuItem {
            objectName: "comment-report"
            height: 48
            text: qsTr("Report")
            font: Qv.font(Qv.BodyLarge)
            Accessible.name: text
            onTriggered: root.report()
        }
        MenuItem {
            id: blockItem
            objectName: "comment-block"
            visible: root.blockOffered
            height: visible ? 48 : 0
            text: root.authorName === "" ? qsTr("Block") : qsTr("Block %1").arg(root.authorName)
            font: Qv.font(Qv.BodyLarge)
            Accessible.name: text
            contentItem: Text {
                text: blockItem.text
                font: blockItem.font
                color: Qv.coral
                textFormat: Text.PlainText
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                leftPadding: blockItem.leftPadding
            }
            onTriggered: root.block()
        }
    }
}
