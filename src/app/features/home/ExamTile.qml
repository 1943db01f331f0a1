import QtQuick
import Quorvel

// One exam as a row: its date tile, the name, the days left, whose exam it
// is, the notice and, for an https link, "Open link". `trailing` ends the
// row when given. The row itself takes no taps.
QvCard {
    id: root

    required property examRow exam
    required property ExamCardController controller
    property Component trailing: null

    objectName: "exam-" + exam.id
    padding: 14
    radius: Adaptive.desktopLayout ? 8 : 18

    Item {
        implicitHeight: Math.max(tile.height, texts.implicitHeight)

        DateTile {
            id: tile
            date: root.exam.day
            tone: root.exam.soon ? Qv.coral : root.exam.personal ? Qv.teal : Qv.violet
        }
        Column {
            id: texts
            anchors.left: tile.right
            anchors.leftMargin: 12
            anchors.right: trailer.left
            anchors.rightMargin: trailer.item ? 8 : 0
            spacing: 3

            // The name in its own script's direction, whatever the
            // interface's.
            BidiText {
                objectName: "exam-" + root.exam.id + "-name"
                width: parent.width
                text: root.exam.name
                textStyle: Qv.TitleSmall
            }
            QvText {
                objectName: "exam-" + root.exam.id + "-when"
                width: parent.width
                text: {
                    Kit.language;
                    return root.controller.when(root.exam.daysLeft, Kit.language);
                }
                textStyle: Qv.LabelMedium
                fontWeight: Font.DemiBold
                color: root.exam.soon ? Qv.coral : Qv.violet
            }
            QvText {
                width: parent.width
                visible: text !== ""
                text: root.exam.personal ? qsTr("Added by you") : root.exam.courseTitle
                textStyle: Qv.BodySmall
                color: Qv.muted
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            QvText {
                width: parent.width
                visible: root.exam.notice !== ""
                text: root.exam.notice
                textStyle: Qv.BodySmall
                wrapMode: Text.Wrap
            }
            QvButton {
                visible: root.exam.linkOpens
                kind: "text"
                iconName: "open_in_new"
                text: qsTr("Open link")
                // Told apart from the other exams' links.
                Accessible.name: text + ": " + root.exam.name
                onClicked: root.controller.openLink(root.exam.link)
            }
        }
        Loader {
            id: trailer
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: root.trailing
        }
    }
}
