import QtQuick
import QtQuick.Shapes
import Quorvel

// Pull to refresh over a Flickable: dragging the list down past `threshold`
// and letting go says `refreshRequested`. A ring follows the pull and spins
// at 40 from the top while `refreshing`. Give the Flickable
// `flickableDirection: Flickable.VerticalFlick` so that a list shorter than
// its view can be pulled too. Lay it over the Flickable.
Item {
    id: root

    required property Flickable flickable
    property bool refreshing: false
    property real threshold: 72
    signal refreshRequested

    readonly property real pull: flickable ? Math.max(0, -flickable.verticalOvershoot) : 0
    readonly property bool shown: refreshing || pull > 0

    Accessible.ignored: true

    Connections {
        target: root.flickable
        function onDraggingChanged() {
            if (!root.flickable.dragging && root.pull >= root.threshold && !root.refreshing)
                root.refreshRequested();
        }
    }

    Rectangle {
        id: disc
        objectName: "pullRefreshIndicator"
        visible: root.shown
        width: 36
        height: 36
        radius: 18
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.refreshing ? 40 : -height + (40 + height) * Math.min(1, root.pull / root.threshold)
        color: "white"
        border.color: Qv.line
        border.width: 1

        Shape {
            id: ring
            anchors.centerIn: parent
            width: 22
            height: 22
            ShapePath {
                strokeColor: Qv.violet
                strokeWidth: 2.5
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: 11
                    centerY: 11
                    radiusX: 9.5
                    radiusY: 9.5
                    startAngle: -90
                    sweepAngle: root.refreshing ? 270 : 300 * Math.min(1, root.pull / root.threshold)
                }
            }
            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
                running: root.refreshing && disc.visible
            }
        }
    }
}
