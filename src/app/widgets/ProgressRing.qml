import QtQuick
import Quorvel

// A circular progress ring: the track, and an arc from 12 o'clock clockwise
// through the shown share in a sweep of `colors`. The shown share moves to
// `value` (limited to 0..1) over 1200 ms, from 0 when first shown. Content
// placed in it sits centred.
Item {
    id: root

    required property real value
    property real size: 54
    property real strokeWidth: 6
    property var colors: [Qv.violet, Qv.teal]
    property color trackColor: Qv.line
    default property alias content: centre.data
    property real shown: 0
    readonly property real limited: isNaN(value) ? 0 : Math.max(0, Math.min(1, value))

    implicitWidth: size
    implicitHeight: size

    Behavior on shown {
        NumberAnimation {
            duration: 1200
            easing.type: Easing.OutQuart
        }
    }
    Component.onCompleted: shown = Qt.binding(() => root.limited)

    RingPainter {
        objectName: "ring-painter"
        width: root.size
        height: root.size
        progress: root.shown
        strokeWidth: root.strokeWidth
        colors: root.colors
        trackColor: root.trackColor
    }
    Item {
        id: centre
        width: root.size
        height: root.size
    }
}
