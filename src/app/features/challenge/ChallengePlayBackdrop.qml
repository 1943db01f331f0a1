import QtQuick
import Quorvel

// The dark ground every stage of a challenge play is drawn on: navy under a
// diagonal sweep from navy through deep violet to violet.
Rectangle {
    color: Qv.navy

    Rectangle {
        // The gradient runs along the diagonal: a vertical one turned on a
        // square that covers the whole ground.
        readonly property real side: Math.hypot(parent.width, parent.height)
        width: side
        height: side
        anchors.centerIn: parent
        rotation: -Math.atan2(parent.width, parent.height) * 180 / Math.PI
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qv.navy
            }
            GradientStop {
                position: 0.62
                color: Qv.deepViolet
            }
            GradientStop {
                position: 1
                color: Qv.violet
            }
        }
    }
    clip: true
    Accessible.ignored: true
}
