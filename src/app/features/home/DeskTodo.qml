import QtQuick
import Quorvel

// "To do": the tests, assignments and fee that need the student now, one
// row each with its action; nothing, and no room, when there are none.
Item {
    id: root

    required property DeskTodayController controller

    visible: controller.todo.length > 0
    implicitHeight: visible ? card.implicitHeight + 16 : 0

    DeskCard {
        id: card
        objectName: "today-todo"
        y: 16
        width: root.width
        title: qsTr("To do")

        Column {
            Repeater {
                model: root.controller.todo
                DeskTodoRow {
                    required property todoEntry modelData
                    required property int index
                    width: card.width
                    row: modelData
                    divider: index > 0
                    onOpen: root.controller.openRow(index)
                }
            }
        }
    }
}
