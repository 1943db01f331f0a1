import QtQuick
import QtQuick.Shapes
import Quorvel

// A progress dot, 20 square: done, a green disc with a check; otherwise a
// thin ring filled to `progress` (at least a sliver once started, nothing at
// 0 or less).
Item {
    id: root

    property bool done: false
    property real progress: 0
    readonly property real shown: progress <= 0 ? 0 : Math.max(0.08, Math.min(1, progress))

    implicitWidth: 20
    implicitHeight: 20
    Accessible.role: Accessible.ProgressBar
    Accessible.name: root.done ? "100%" : Math.round(root.shown * 100) + "%"

    Rectangle {
        objectName: "deskStateDone"
        anchors.fill: parent
        visible: root.done
        radius: width / 2
        color: Qv.success
        Icon {
            anchors.centerIn: parent
            name: "check_rounded"
            size: 14
            color: "white"
        }
    }
    Shape {
        anchors.fill: parent
        visible: !root.done
        ShapePath {
            strokeColor: Qv.deskLine
            strokeWidth: 2
            fillColor: "transparent"
            PathAngleArc {
                centerX: 10
                centerY: 10
                radiusX: 9
                radiusY: 9
                sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: root.shown > 0 ? Qv.violet : "transparent"
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: 10
                centerY: 10
                radiusX: 9
                radiusY: 9
                startAngle: -90
                sweepAngle: 360 * root.shown
            }
        }
    }
}
