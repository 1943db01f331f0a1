import QtQuick
import QtQuick.Controls
import Quorvel

// The menu of one of the student's own exams: "Edit" and "Delete".
ToolButton {
    id: root

    required property string examId
    required property string examName
    signal edit
    signal remove

    objectName: "exam-" + examId + "-menu"
    implicitWidth: 36
    implicitHeight: 36
    hoverEnabled: true
    Accessible.name: qsTr("More") + ": " + examName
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
        objectName: "exam-menu"
        y: root.height

        MenuItem {
            objectName: "exam-edit"
            height: 48
            text: qsTr("Edit")
            font: Qv.font(Qv.BodyLarge)
            Accessible.name: text
            onTriggered: root.edit()
        }
        MenuItem {
            objectName: "exam-delete"
            height: 48
            text: qsTr("Delete")
            font: Qv.font(Qv.BodyLarge)
            Accessible.name: text
            onTriggered: root.remove()
        }
    }
}
