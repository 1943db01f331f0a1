import QtQuick
import Quorvel

// The figures over all batches on the hero background: the share attended
// in a ring, and beside it the present, late and absent counts and the
// classes held.
Aurora {
    id: root

    required property AttendanceController controller

    objectName: "attendance-summary"
    radius: 28
    implicitHeight: Math.max(ring.height, lines.implicitHeight) + 48

    Item {
        ProgressRing {
            id: ring
            objectName: "attendance-ring"
            x: 24
            y: 24
            value: root.controller.percent / 100
            size: 112
            strokeWidth: 11
            colors: [Qv.mint, Qv.teal]
            trackColor: Qt.rgba(1, 1, 1, 0.14)
            Accessible.role: Accessible.ProgressBar
            Accessible.name: root.controller.percent + "% " + attended.text

            Column {
                anchors.centerIn: parent
                CountUp {
                    objectName: "attendance-percent"
                    anchors.horizontalCenter: parent.horizontalCenter
                    value: root.controller.percent
                    suffix: "%"
                    font: Qv.fontWith(Qv.HeadlineMedium, 0, 800)
                    color: "white"
                }
                QvText {
                    id: attended
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("attended")
                    textStyle: Qv.LabelMedium
                    color: Qt.rgba(1, 1, 1, 0.75)
                }
            }
        }
        Column {
            id: lines
            anchors.left: ring.right
            anchors.leftMargin: 24
            anchors.verticalCenter: ring.verticalCenter
            // The counts stay near their labels in a wide window.
            width: Math.min(parent.width - ring.width - 72, 320)
            spacing: 6

            AttendanceCountLine {
                objectName: "attendance-present"
                width: lines.width
                dot: Qv.mint
                label: qsTr("Present")
                count: root.controller.present
            }
            AttendanceCountLine {
                objectName: "attendance-late"
                width: lines.width
                dot: Qv.amber
                label: qsTr("Late")
                count: root.controller.late
            }
            AttendanceCountLine {
                objectName: "attendance-absent"
                width: lines.width
                dot: Qv.coral
                label: qsTr("Absent")
                count: root.controller.absent
            }
            Rectangle {
                width: lines.width
                height: 1
                color: Qt.rgba(1, 1, 1, 0.18)
            }
            AttendanceCountLine {
                objectName: "attendance-classes"
                width: lines.width
                dot: "white"
                label: qsTr("Classes")
                count: root.controller.classes
            }
        }
    }
}
