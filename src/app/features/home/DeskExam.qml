import QtQuick
import Quorvel

// The desktop pane's next exam: the days left as a number (never below 0)
// beside their words, the exam, its date and whose it is, how far the
// preparation time has run, and "Manage my exams" (with how many more).
// Nothing, and no room, without exams.
Item {
    id: root

    readonly property alias controller: exams
    readonly property var exam: exams.count > 0 ? exams.exams[0] : null

    visible: exams.count > 0
    implicitHeight: visible ? card.implicitHeight + 16 : 0

    ExamCardController {
        id: exams
    }

    DeskCard {
        id: card
        objectName: "exam-countdown"
        y: 16
        width: root.width
        padding: 18

        Column {
            spacing: 8

            DeskOverline {
                label: qsTr("Exam countdown")
            }
            Row {
                objectName: "exam-next"
                spacing: 0
                readonly property string text: numberText.text + " " + wordsText.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Text {
                    id: numberText
                    objectName: "exam-next-days"
                    text: root.exam ? String(root.exam.daysShown) : ""
                    textFormat: Text.PlainText
                    font: Qv.fontWith(Qv.DisplaySmall, 0, 700)
                    color: root.exam && root.exam.soon ? Qv.coral : Qv.navy
                }
                Text {
                    id: wordsText
                    objectName: "exam-next-words"
                    anchors.baseline: numberText.baseline
                    leftPadding: 8
                    text: {
                        Kit.language;
                        return root.exam ? exams.whenWords(root.exam.daysLeft, Kit.language) : "";
                    }
                    textFormat: Text.PlainText
                    font: Qv.font(Qv.BodyMedium)
                    color: Qv.muted
                }
            }
            // The name in its own script's direction, whatever the
            // interface's.
            BidiText {
                width: parent.width
                text: root.exam ? root.exam.name : ""
                textStyle: Qv.TitleSmall
            }
            QvText {
                width: parent.width
                text: {
                    Kit.language;
                    if (!root.exam)
                        return "";
                    const parts = [Kit.formatDate(root.exam.day, Kit.language),
                                   root.exam.personal ? qsTr("Added by you") : root.exam.courseTitle];
                    return parts.filter(part => part !== "").join(" · ");
                }
                textStyle: Qv.BodySmall
                color: Qv.muted
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            DeskBar {
                width: parent.width
                barHeight: 5
                value: root.exam ? root.exam.progress : 0
                fill: root.exam && root.exam.soon ? Qv.coral : Qv.violet
            }
            DeskLink {
                objectName: "exams-manage"
                label: qsTr("Manage my exams") + (exams.count > 1 ? " · +" + (exams.count - 1) : "")
                onTapped: exams.openExams()
            }
        }
    }
}
