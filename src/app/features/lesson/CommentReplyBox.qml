import QtQuick
import QtQuick.Controls
import Quorvel

// One reply inside a thread: a tutor's on a light accent with a bar at its
// left edge, others on light grey; edit and delete for the student's own,
// report for another student's.
Rectangle {
    id: root

    required property replyItem reply
    property bool canEdit: false
    property bool canReport: false

    signal editRequested
    signal deleteRequested
    signal reportRequested

    objectName: "reply-" + reply.id
    radius: 14
    color: reply.staff ? Qt.rgba(Qv.violet.r, Qv.violet.g, Qv.violet.b, 0.08) : Qv.replyFill
    implicitHeight: content.implicitHeight + 20

    Rectangle {
        visible: root.reply.staff
        width: 3
        height: parent.height - 2 * parent.radius
        y: parent.radius
        color: Qv.violet
    }
    Column {
        id: content
        x: 12
        y: 10
        width: parent.width - 24 - menuHolder.width
        spacing: 4
        CommentByline {
            width: parent.width
            name: root.reply.name
            at: root.reply.at
            mine: root.reply.mine
            staff: root.reply.staff
        }
        QvText {
            width: parent.width
            text: root.reply.body
            textStyle: Qv.BodyMedium
            wrapMode: Text.Wrap
        }
        QvText {
            visible: root.reply.edited
            text: qsTr("edited")
            textStyle: Qv.BodySmall
            color: Qv.faint
        }
    }
    Item {
        id: menuHolder
        anchors.right: parent.right
        anchors.rightMargin: 4
        y: 4
        width: root.canEdit || root.canReport ? 32 : 0
        height: 32
        ToolButton {
            id: ownMenu
            objectName: "reply-menu-" + root.reply.id
            visible: root.canEdit
            anchors.fill: parent
            padding: 0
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
            onClicked: replyMenu.open()
            Menu {
                id: replyMenu
                y: ownMenu.height
                MenuItem {
                    height: 48
                    text: qsTr("Edit")
                    Accessible.name: text
                    onTriggered: root.editRequested()
                }
                MenuItem {
                    height: 48
                    text: qsTr("Delete")
                    Accessible.name: text
                    onTriggered: root.deleteRequested()
                }
            }
        }
        CommentSafetyMenu {
            objectName: "reply-safety-" + root.reply.id
            visible: !root.canEdit && root.canReport
            anchors.fill: parent
            blockOffered: false
            onReport: root.reportRequested()
        }
    }
}
