import QtQuick
import Quorvel

// The assignment itself: course, title, due time, the state and other pills,
// the teacher's instructions as markup and the teacher's files.
QvCard {
    id: root

    required property AssignmentScreenController controller

    objectName: "assignment-header"
    padding: 16

    Column {
        spacing: 6

        Overline {
            width: parent.width
            text: root.controller.courseTitle
            visible: text !== ""
        }
        QvText {
            objectName: "assignment-title"
            width: parent.width
            text: root.controller.title
            textStyle: Qv.TitleLarge
            fontWeight: Font.ExtraBold
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        QvText {
            objectName: "assignment-due"
            width: parent.width
            visible: text !== ""
            text: root.controller.dueLine
            color: Qv.muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Flow {
            width: parent.width
            spacing: 6
            bottomPadding: 4
            topPadding: 2

            Pill {
                objectName: "assignment-state"
                label: AssignmentLook.stateLabel(root.controller.state, Kit.language)
                textColor: AssignmentLook.stateColor(root.controller.state)
                small: true
            }
            Repeater {
                model: root.controller.pills
                delegate: Pill {
                    required property var modelData
                    label: modelData.text
                    textColor: modelData.color
                    small: true
                }
            }
        }
        MarkupText {
            objectName: "assignment-instructions"
            width: parent.width
            visible: root.controller.instructions !== ""
            text: root.controller.instructions
        }
        QvText {
            width: parent.width
            visible: root.controller.attachments.length > 0
            topPadding: 6
            text: qsTr("Files from your teacher")
            textStyle: Qv.LabelLarge
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Repeater {
            model: root.controller.attachments
            delegate: AssignmentFileTile {
                required property var modelData
                required property int index
                width: parent.width
                file: modelData
                onOpened: root.controller.openAttachment(index)
            }
        }
    }
}
