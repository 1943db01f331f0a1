import QtQuick
import Quorvel

// Today's plan on the Today tab: the first two entries of today's plan
// (holidays left out) with their courses, done ones struck through. Takes
// no room when there is nothing to show; a tap opens the timetable of the
// first entry's course.
Item {
    id: root

    property real leftPadding: 20
    property real rightPadding: 20
    property real topPadding: 0
    property real bottomPadding: 14
    readonly property alias controller: plan

    visible: plan.entries.length > 0
    implicitHeight: visible ? card.implicitHeight + topPadding + bottomPadding : 0

    TodayPlanController {
        id: plan
    }

    QvCard {
        id: card
        objectName: "today-plan"
        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        padding: 16
        radius: Qv.tileRadius
        tappable: true
        Accessible.name: qsTr("Today’s plan")
        onTapped: plan.open()

        Item {
            implicitHeight: Math.max(38, texts.implicitHeight)

            IconBadge {
                id: badge
                anchors.verticalCenter: parent.verticalCenter
                size: 38
                icon: "event_note_rounded"
                tone: Qv.teal
            }
            Column {
                id: texts
                anchors.left: badge.right
                anchors.leftMargin: 14
                anchors.right: chevron.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3

                Overline {
                    text: qsTr("Today’s plan")
                    color: Qv.teal
                }
                Repeater {
                    model: plan.entries
                    delegate: QvText {
                        required property planCardRow modelData
                        objectName: "today-plan-" + modelData.entryId
                        width: texts.width
                        text: modelData.topic + " (" + modelData.courseTitle + ")"
                        textStyle: Qv.BodyMedium
                        font.strikeout: modelData.done
                        color: modelData.done ? Qv.muted : Qv.ink
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        wrapMode: Text.NoWrap
                    }
                }
            }
            Icon {
                id: chevron
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron_right_rounded"
                size: 20
                color: Qv.muted
            }
        }
    }
}
