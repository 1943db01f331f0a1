import QtQuick
import Quorvel

// A horizontal progress bar: the track across the width, and from the left a
// fill of the shown share in a left-to-right gradient of `colors`. The shown
// share moves to `value` (limited to 0..1) over 900 ms, from 0 when first
// shown.
BarPainter {
    id: root

    required property real value
    property real shown: 0
    readonly property real limited: isNaN(value) ? 0 : Math.max(0, Math.min(1, value))

    implicitHeight: 6
    share: shown
    colors: [Qv.violet, Qv.teal]
    trackColor: Qv.line

    Behavior on shown {
        NumberAnimation {
            duration: 900
            easing.type: Easing.OutCubic
        }
    }
    Component.onCompleted: shown = Qt.binding(() => root.limited)
}
