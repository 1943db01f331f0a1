import QtQuick
import QtQuick.Controls
import Quorvel

// The month calendar on a white card: the month with arrows to page it
// (forward stops at this month), the weekday letters from Monday, and each
// day coloured by its class mark.
QvCard {
    id: root

    required property AttendanceController controller

    // One day's cell: seven to a row, 6 points apart.
    readonly property real cellSize: (width - 2 * padding - 6 * 6) / 7

    objectName: "attendance-calendar"
    padding: 16

    Column {
        spacing: 12

        Item {
            width: parent.width
            height: Math.max(title.implicitHeight, back.implicitHeight)

            QvText {
                id: title
                objectName: "attendance-month"
                anchors.left: parent.left
                anchors.right: back.left
                anchors.verticalCenter: parent.verticalCenter
                text: root.controller.monthTitle
                textStyle: Qv.TitleMedium
                color: Qv.ink
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            ToolButton {
                id: back
                objectName: "attendance-previous"
                anchors.right: forward.left
                anchors.verticalCenter: parent.verticalCenter
                Accessible.name: qsTr("Previous month")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Previous month")
                ToolTip.delay: 500
                onClicked: root.controller.previousMonth()
                contentItem: Icon {
                    name: "chevron_left"
                    size: 24
                    color: Qv.ink
                }
            }
            ToolButton {
                id: forward
                objectName: "attendance-next"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                enabled: root.controller.canGoForward
                Accessible.name: qsTr("Next month")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Next month")
                ToolTip.delay: 500
                onClicked: root.controller.nextMonth()
                contentItem: Icon {
                    name: "chevron_right"
                    size: 24
                    color: forward.enabled ? Qv.ink : Qv.faint
                }
            }
        }

        Grid {
            width: parent.width
            columns: 7
            spacing: 6

            Repeater {
                model: root.controller.weekdays
                delegate: QvText {
                    required property string modelData
                    width: root.cellSize
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    textStyle: Qv.LabelMedium
                    color: Qv.faint
                    Accessible.ignored: true
                }
            }
            Repeater {
                model: root.controller.cells
                delegate: Rectangle {
                    id: cell
                    required property attendanceDayCell modelData
                    objectName: modelData.day > 0 ? "attendance-day-" + modelData.day : "attendance-blank"
                    width: root.cellSize
                    height: Math.min(root.cellSize, 44)
                    radius: 12
                    color: modelData.day > 0 ? modelData.fill : "transparent"
                    border.width: modelData.today ? 2 : 0
                    border.color: Qv.violet

                    Behavior on color {
                        ColorAnimation {
                            duration: 320
                        }
                    }

                    QvText {
                        anchors.centerIn: parent
                        visible: cell.modelData.day > 0
                        text: cell.modelData.day
                        textStyle: Qv.BodyMedium
                        fontWeight: cell.modelData.marked ? 800 : 500
                        color: cell.modelData.number
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
