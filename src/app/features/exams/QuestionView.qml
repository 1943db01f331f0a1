import QtQuick
import QtQuick.Controls
import Quorvel

// The current question in its own scroll: its pills, its passage (unless the
// page shows it beside), its text and its answer control.
Flickable {
    id: root

    required property AttemptScreenController controller
    required property bool showPassage
    readonly property questionEntry question: controller.question

    objectName: "question-scroll"
    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight + 32
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Column {
        id: column
        x: 20
        y: 16
        width: root.width - 40
        spacing: 16

        Flow {
            width: parent.width
            spacing: 8
            Pill {
                label: qsTr("%1 marks").arg(Kit.formatNumber(root.question.marks ?? 0))
                icon: "star"
                textColor: Qv.violet
                small: false
            }
            Pill {
                visible: !!root.question.multi
                label: qsTr("More than one answer")
                textColor: Qv.teal
                small: false
            }
            Pill {
                visible: !!root.question.numeric
                label: qsTr("Type a number")
                textColor: Qv.teal
                small: false
            }
            Pill {
                visible: !!root.question.fillBlank
                label: qsTr("Fill in the blanks")
                textColor: Qv.teal
                small: false
            }
        }

        Loader {
            width: parent.width
            active: root.showPassage && (root.question.passage ?? "") !== ""
            visible: active
            sourceComponent: root.controller.ielts ? ieltsPassage : passageCard
        }
        Component {
            id: ieltsPassage
            IeltsPassage {
                objectName: "ielts-passage-" + root.question.highlightKey
                passage: root.question.passage
                highlights: root.controller.highlights
                scrollable: false
                onHighlightAsked: (start, end) => root.controller.highlight(start, end)
                onClearAsked: root.controller.clearHighlights()
            }
        }
        Component {
            id: passageCard
            PassageCard {
                objectName: "passage-" + root.question.highlightKey
                passage: root.question.passage
            }
        }

        QvText {
            objectName: "question-text"
            width: parent.width
            text: root.question.text ?? ""
            textStyle: Qv.TitleLarge
            lineHeight: 1.4
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        NumericAnswer {
            visible: !!root.question.numeric
            width: parent.width
            controller: root.controller
        }
        BlankInputs {
            visible: !!root.question.fillBlank
            objectName: "blanks-" + (root.question.id ?? "")
            width: parent.width
            questionId: root.question.id ?? ""
            count: root.question.blankCount ?? 0
            texts: root.controller.blanks
            onEdited: (blankIndex, text) => root.controller.setBlank(blankIndex, text)
        }
        Column {
            visible: !root.question.numeric && !root.question.fillBlank
            width: parent.width
            spacing: 12
            // Keyed by the number of options, not by the list itself: every
            // save hands a new list, and tiles made anew would drop the
            // keyboard focus from the option just chosen.
            Repeater {
                model: (root.question.options ?? []).length
                delegate: OptionTile {
                    required property int index
                    readonly property optionEntry entry: root.question.options[index]
                    width: parent.width
                    optionId: entry.id
                    letter: entry.letter
                    label: entry.text
                    selected: entry.selected
                    multi: !!root.question.multi
                    onChosen: root.controller.choose(entry.id)
                }
            }
            QvButton {
                objectName: "clear-answer"
                visible: root.controller.answered
                kind: "text"
                iconName: "backspace"
                text: qsTr("Clear answer")
                onClicked: root.controller.clearAnswer()
            }
        }
    }
}
