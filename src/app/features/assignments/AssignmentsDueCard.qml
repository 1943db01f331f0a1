import QtQuick
import Quorvel

// The Today tab's card of the assignments due within two days: how many,
// the first two with their due times. A tap opens the one assignment, or the
// list when more are due. Takes no room when none is due.
Item {
    id: root

    property real leftPadding: 20
    property real rightPadding: 20
    property real topPadding: 0
    property real bottomPadding: 14
    readonly property alias controller: due

    visible: due.count > 0
    implicitHeight: visible ? card.implicitHeight + topPadding + bottomPadding : 0

    AssignmentsDueController {
        id: due
    }

    QvCard {
        id: card
        objectName: "today-assignments"
        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        padding: 14
        topPadding: 12
        bottomPadding: 12
        radius: Qv.tileRadius
        tappable: true
        Accessible.name: due.caption
        Accessible.description: due.description
        onTapped: due.open()

        Item {
            implicitHeight: Math.max(38, texts.implicitHeight)

            IconBadge {
                id: badge
                anchors.verticalCenter: parent.verticalCenter
                size: 38
                icon: "assignment_late_rounded"
                tone: Qv.coral
            }
            Column {
                id: texts
                anchors.left: badge.right
                anchors.leftMargin: 12
                anchors.right: chevron.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3

                Overline {
                    objectName: "today-assignments-caption"
                    width: texts.width
                    text: due.caption
                    color: Qv.coral
                }
                Repeater {
                    model: due.lines
                    delegate: Text {
                        required property dueSoonLine modelData
                        objectName: "today-assignment-" + modelData.assignmentId
                        width: parent ? parent.width : 0
                        text: modelData.text
                        textFormat: Text.PlainText
                        font: Qv.fontWith(Qv.BodyMedium, 0, 600)
                        color: Qv.ink
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        Accessible.ignored: true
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
}
