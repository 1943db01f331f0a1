import QtQuick
import Quorvel

// "My courses": one compact course row per course, in the list's order;
// nothing, and no room, without courses.
Item {
    id: root

    required property TodayController controller
    signal seeAll
    readonly property var courses: controller.courses.value

    visible: !!courses && courses.count > 0
    implicitHeight: visible ? card.implicitHeight + 16 : 0

    DeskCard {
        id: card
        y: 16
        width: root.width
        title: qsTr("My courses")
        actionLabel: qsTr("All courses")
        onActionTapped: root.seeAll()

        Column {
            Repeater {
                model: root.courses
                Column {
                    id: entry
                    required property int index
                    width: card.width
                    Rectangle {
                        visible: entry.index > 0
                        width: parent.width
                        height: 1
                        color: Qv.deskLine
                    }
                    DeskCourseRow {
                        width: parent.width
                        course: root.courses.get(entry.index)
                        compact: true
                    }
                }
            }
        }
    }
}
