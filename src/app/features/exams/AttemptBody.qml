import QtQuick
import Quorvel

// The running attempt: the header, the listening bar, the progress strip,
// the question line, the question (beside its passage on wide IELTS pages)
// and the bottom bar.
Item {
    id: root

    required property AttemptScreenController controller
    readonly property bool split: controller.ielts && controller.question.passage !== "" && width >= 840
    signal leaveAsked

    function openPalette() {
        palette.open();
    }

    Column {
        id: top
        width: parent.width
        spacing: 10
        topPadding: 12

        AttemptHeader {
            width: parent.width
            controller: root.controller
            onLeaveAsked: root.leaveAsked()
        }
        ListeningBar {
            x: 20
            width: parent.width - 40
            visible: root.controller.listening !== null
            listening: root.controller.listening
        }
        ProgressStrip {
            x: 20
            width: parent.width - 40
            tiles: root.controller.tiles
        }
        Item {
            x: 20
            width: parent.width - 40
            height: 36

            QvText {
                objectName: "question-number"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Question %1 of %2").arg(root.controller.index + 1).arg(root.controller.questionCount)
                textStyle: Qv.LabelLarge
                color: Qv.muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                ReviewFlag {
                    visible: root.controller.ielts
                    anchors.verticalCenter: parent.verticalCenter
                    flagged: root.controller.flagged
                    compact: root.width < 840
                    onToggled: root.controller.toggleFlag()
                }
                SaveChip {
                    anchors.verticalCenter: parent.verticalCenter
                    saveState: root.controller.saveState
                    message: root.controller.saveMessage
                }
            }
        }
    }

    Row {
        id: area
        anchors.top: top.bottom
        anchors.topMargin: 4
        anchors.bottom: bar.top
        width: parent.width

        IeltsPassage {
            visible: root.split
            width: root.split ? area.width / 2 : 0
            height: area.height
            objectName: "ielts-passage-" + root.controller.question.highlightKey
            passage: root.controller.question.passage ?? ""
            highlights: root.controller.highlights
            scrollable: true
            onHighlightAsked: (start, end) => root.controller.highlight(start, end)
            onClearAsked: root.controller.clearHighlights()
        }
        QuestionView {
            width: root.split ? area.width / 2 : area.width
            height: area.height
            controller: root.controller
            showPassage: !root.split
        }
    }

    AttemptBottomBar {
        id: bar
        anchors.bottom: parent.bottom
        width: parent.width
        controller: root.controller
        onPaletteAsked: root.openPalette()
        onSubmitAsked: submitSheet.open()
    }

    PaletteSheet {
        id: palette
        controller: root.controller
    }
    SubmitSheet {
        id: submitSheet
        controller: root.controller
        onConfirmed: root.controller.submit()
    }
}
