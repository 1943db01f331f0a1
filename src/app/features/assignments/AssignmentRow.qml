import QtQuick
import Quorvel

// One assignment of the list: the state's icon, the title, the course and
// due time, and pills for the state, a late hand-in and the marks. A tap
// says `open`.
QvCard {
    id: root

    required property assignmentRow row
    signal open

    objectName: "assignment-" + row.assignmentId
    padding: 14
    radius: Qv.tileRadius
    tappable: true
    Accessible.name: row.title
    Accessible.description: row.stateLabel + (row.dueLine !== "" ? ", " + row.dueLine : "")
        + (row.late ? ", " + qsTr("Late") : "") + (row.marks !== "" ? ", " + row.marks : "")
    onTapped: root.open()

    Item {
        implicitHeight: Math.max(40, texts.implicitHeight)

        IconBadge {
            id: badge
            anchors.verticalCenter: parent.verticalCenter
            size: 40
            icon: "assignment_rounded"
            tone: root.row.stateColor
        }
        Column {
            id: texts
            anchors.left: badge.right
            anchors.leftMargin: 12
            anchors.right: chevron.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            QvText {
                width: parent.width
                text: root.row.title
                textStyle: Qv.TitleSmall
                fontWeight: Font.Bold
                elide: Text.ElideRight
                maximumLineCount: 2
                Accessible.ignored: true
            }
            QvText {
                width: parent.width
                visible: text !== ""
                text: root.row.dueLine
                textStyle: Qv.BodySmall
                color: Qv.muted
                elide: Text.ElideRight
                maximumLineCount: 1
                wrapMode: Text.NoWrap
                Accessible.ignored: true
            }
            Flow {
                width: parent.width
                spacing: 6

                Pill {
                    objectName: "assignment-state"
                    small: true
                    label: root.row.stateLabel
                    textColor: root.row.stateColor
                }
                Pill {
                    visible: root.row.late
                    small: true
                    label: qsTr("Late")
                    textColor: Qv.amber
                }
                Pill {
                    objectName: "assignment-marks"
                    visible: root.row.marks !== ""
                    small: true
                    label: root.row.marks
                    textColor: Qv.success
                }
            }
        }
        Icon {
            id: chevron
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right_rounded"
            size: 20
            color: Qv.faint
        }
    }
}
