import QtQuick
import QtQuick.Controls
import Quorvel

// Every exam of the student as a row, and "Manage my exams", which closes
// the sheet and opens the My exams screen.
BottomSheet {
    id: root

    required property ExamCardController controller

    objectName: "exams-sheet"
    parent: Overlay.overlay
    height: Math.min(implicitHeight, (parent ? parent.height : 600) * 0.8)

    contentItem: Flickable {
        implicitHeight: sheetColumn.implicitHeight
        contentHeight: sheetColumn.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: sheetColumn
            width: parent.width
            spacing: 10

            QvText {
                text: qsTr("Exam countdown")
                textStyle: Qv.TitleLarge
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Repeater {
                model: root.controller.exams
                ExamTile {
                    required property examRow modelData
                    width: sheetColumn.width
                    exam: modelData
                    controller: root.controller
                }
            }
            QvButton {
                objectName: "exams-manage"
                width: parent.width
                kind: "outlined"
                iconName: "edit_calendar"
                text: qsTr("Manage my exams")
                onClicked: {
                    root.close();
                    root.controller.openExams();
                }
            }
        }
    }
}
