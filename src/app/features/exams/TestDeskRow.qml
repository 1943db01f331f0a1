import QtQuick
import Quorvel

// One test in the desktop list: title and counts, the status with the
// attempts used, and Start or Resume (or why it cannot start). Only a test
// that can be taken now reacts to a tap.
Rectangle {
    id: root

    // See testEntry.
    required property testEntry entry
    signal start

    objectName: "test-" + entry.testId
    implicitHeight: 64
    color: area.containsMouse && entry.available ? Qv.canvas : "transparent"
    Accessible.role: Accessible.Button
    Accessible.name: entry.title + ", " + entry.deskStatus

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        enabled: root.entry.available
        cursorShape: root.entry.available ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.start()
    }
    Column {
        x: 20
        width: parent.width - 20 - 220 - 150 - 40
        anchors.verticalCenter: parent.verticalCenter
        QvText {
            width: parent.width
            text: root.entry.title
            textStyle: Qv.TitleSmall
            elide: Text.ElideRight
            maximumLineCount: 1
            wrapMode: Text.NoWrap
        }
        QvText {
            width: parent.width
            text: root.entry.deskMeta
            textStyle: Qv.BodySmall
            color: Qv.muted
            elide: Text.ElideRight
            maximumLineCount: 1
            wrapMode: Text.NoWrap
        }
    }
    Row {
        x: parent.width - 220 - 150 - 20
        width: 220
        spacing: 6
        anchors.verticalCenter: parent.verticalCenter
        Icon {
            name: "schedule_rounded"
            size: 16
            color: Qv.muted
            anchors.verticalCenter: parent.verticalCenter
        }
        QvText {
            width: 198
            text: root.entry.deskStatus
            textStyle: Qv.LabelMedium
            color: Qv.muted
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
    Item {
        x: parent.width - 150 - 20
        width: 150
        height: parent.height
        DeskButton {
            objectName: (root.entry.inProgress ? "resume-" : "start-") + root.entry.testId
            visible: root.entry.available
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            filled: true
            iconName: "arrow_forward_rounded"
            text: root.entry.inProgress ? qsTr("Resume") : qsTr("Start")
            Accessible.name: text + ": " + root.entry.title
            onClicked: root.start()
        }
        QvText {
            objectName: "blocked-" + root.entry.testId
            visible: !root.entry.available
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            text: root.entry.blockedText
            textStyle: Qv.LabelMedium
            color: Qv.muted
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
