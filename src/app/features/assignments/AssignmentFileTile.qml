import QtQuick
import Quorvel

// One file of an assignment (a teacher's file or the checked copy): its
// kind's icon, its name on one line, and an open-in-new mark; a tap opens it.
Item {
    id: root

    // A map of "id", "name" and "kind" ("image", "pdf", "audio", "file").
    required property var file
    signal opened

    objectName: "assignment-file-" + file.id
    implicitHeight: 38
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Open %1").arg(file.name)
    Accessible.onPressAction: root.opened()
    Keys.onReturnPressed: root.opened()
    Keys.onSpacePressed: root.opened()

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: area.pressed ? Qv.pressedFill : (root.activeFocus || area.containsMouse ? Qv.canvas : "transparent")
    }
    Icon {
        id: kindIcon
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        name: root.file.kind === "image" ? "image" : root.file.kind === "pdf" ? "picture_as_pdf"
            : root.file.kind === "audio" ? "graphic_eq" : "description"
        size: 22
        color: Qv.violet
    }
    QvText {
        anchors.left: kindIcon.right
        anchors.leftMargin: 10
        anchors.right: openIcon.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: root.file.name
        textStyle: Qv.BodyMedium
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.ignored: true
    }
    Icon {
        id: openIcon
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        name: "open_in_new"
        size: 18
        color: Qv.faint
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.opened()
    }
}
