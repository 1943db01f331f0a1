import QtQuick
import Quorvel

// The desktop Today pane's plan: the first five of today's plan entries
// (holidays left out), each a dot and its topic, done ones struck through,
// and "Timetable" to the first entry's course plan. Nothing, and no room,
// without entries.
Item {
    id: root

    readonly property alias controller: plan

    visible: plan.entries.length > 0
    implicitHeight: visible ? card.implicitHeight + 16 : 0

    TodayPlanController {
        id: plan
        limit: 5
    }

    DeskCard {
        id: card
        objectName: "today-plan"
        y: 16
        width: root.width
        title: qsTr("Today’s plan")
        actionLabel: qsTr("Timetable")
        onActionTapped: plan.open()
        topPadding: 8
        bottomPadding: 8

        Column {
            Repeater {
                model: plan.entries
                delegate: Item {
                    id: entry
                    required property planCardRow modelData
                    objectName: "today-plan-" + modelData.entryId
                    width: card.width
                    implicitHeight: topic.implicitHeight + 12

                    Rectangle {
                        id: dot
                        x: 18
                        anchors.verticalCenter: parent.verticalCenter
                        width: 6
                        height: 6
                        radius: 3
                        color: entry.modelData.done ? Qv.success : Qv.teal
                    }
                    QvText {
                        id: topic
                        anchors.left: dot.right
                        anchors.leftMargin: 10
                        anchors.right: parent.right
                        anchors.rightMargin: 18
                        anchors.verticalCenter: parent.verticalCenter
                        text: entry.modelData.topic
                        textStyle: Qv.BodyMedium
                        color: entry.modelData.done ? Qv.muted : Qv.ink
                        font.strikeout: entry.modelData.done
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }
    }
}
