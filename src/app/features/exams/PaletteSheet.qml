import QtQuick
import QtQuick.Controls
import Quorvel

// Every question as a numbered tile; a tile jumps to its question.
BottomSheet {
    id: root

    required property AttemptScreenController controller

    objectName: "palette-sheet"

    contentItem: Column {
        spacing: 14

        QvText {
            width: parent.width
            text: qsTr("All questions")
            textStyle: Qv.TitleLarge
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        QvText {
            width: parent.width
            text: qsTr("%1 of %2 answered").arg(root.controller.answeredCount).arg(root.controller.questionCount)
            textStyle: Qv.BodyMedium
            color: Qv.muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Flickable {
            id: scroll
            objectName: "palette-scroll"
            width: parent.width
            height: Math.min(tiles.implicitHeight + 10, root.hostHeight * 0.85 - 200)
            contentWidth: width
            contentHeight: tiles.implicitHeight + 10
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Flow {
                id: tiles
                y: 6
                width: parent.width - 10
                spacing: 10
                Repeater {
                    model: root.controller.tiles
                    delegate: PaletteTile {
                        // Closed first: moving rebuilds the tiles, this one too.
                        onPicked: index => {
                            root.close();
                            root.controller.go(index);
                        }
                    }
                }
            }
        }
        Flow {
            width: parent.width
            spacing: 18
            PaletteLegend {
                filled: true
                label: qsTr("Answered")
            }
            PaletteLegend {
                filled: false
                label: qsTr("Not answered")
            }
            PaletteLegend {
                visible: root.controller.ielts
                filled: false
                flag: true
                label: qsTr("Marked for review")
            }
        }
    }
}
