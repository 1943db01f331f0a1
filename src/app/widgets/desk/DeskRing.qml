import QtQuick
import QtQuick.Shapes
import Quorvel

// A percent ring: `percent` / 100 (clamped to 0..1) of a 2.5-wide ring on
// the progress track, with the percent (as given) in its middle. Complete
// from 100: green; otherwise the accent ring with dark text.
Item {
    id: root

    property int percent: 0
    property real size: 34
    readonly property real fraction: Math.max(0, Math.min(1, percent / 100))
    readonly property bool complete: percent > 99
    readonly property color tone: complete ? Qv.success : Qv.violet

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.ProgressBar
    Accessible.name: label.text

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "#ECEAF3"
            strokeWidth: 2.5
            fillColor: "transparent"
            PathAngleArc {
                centerX: root.size / 2
                centerY: root.size / 2
                radiusX: (root.size - 2.5) / 2
                radiusY: (root.size - 2.5) / 2
                startAngle: 0
                sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: root.fraction > 0 ? root.tone : "transparent"
            strokeWidth: 2.5
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: root.size / 2
                centerY: root.size / 2
                radiusX: (root.size - 2.5) / 2
                radiusY: (root.size - 2.5) / 2
                startAngle: -90
                sweepAngle: 360 * root.fraction
            }
        }
    }
    Text {
        id: label
        objectName: "deskRingText"
        anchors.centerIn: parent
        text: root.percent + "%"
        textFormat: Text.PlainText
        font: Qv.fontWith(Qv.BodyMedium, 0.26 * root.size, 700)
        color: root.complete ? Qv.success : Qv.ink
    }
}
