import QtQuick
import Quorvel

// "My work": the latest hand-in while the form is closed, with "Hand in
// again" while the assignment still takes one.
QvCard {
    id: root

    required property AssignmentScreenController controller

    objectName: "assignment-mine"
    padding: 16

    Column {
        spacing: 8

        QvText {
            width: parent.width
            text: qsTr("My work")
            textStyle: Qv.TitleSmall
            fontWeight: Font.Bold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        QvText {
            width: parent.width
            visible: text !== ""
            text: root.controller.handedInLine
            textStyle: Qv.BodySmall
            color: Qv.muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        QvText {
            objectName: "assignment-mine-text"
            width: parent.width
            visible: text !== ""
            text: root.controller.mineText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        QvText {
            width: parent.width
            visible: text !== ""
            text: root.controller.mineWords
            textStyle: Qv.BodySmall
            color: root.controller.mineWordsShort ? Qv.amber : Qv.muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        AssignmentThumbs {
            width: parent.width
            visible: root.controller.mineFiles.length > 0
            files: root.controller.mineFiles
            onOpened: index => root.controller.openMine(index)
        }
        QvButton {
            objectName: "assignment-again"
            visible: root.controller.canSubmit
            kind: "outlined"
            iconName: "edit"
            text: qsTr("Hand in again")
            Accessible.name: text
            onClicked: root.controller.form.handInAgain()
        }
    }
}
