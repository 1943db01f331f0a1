import QtQuick
import Quorvel

// Three bars for the three sign-in steps: the current one long, the steps
// reached in the accent colour. `dark` is the variant for the aurora.
Row {
    id: root

    property int step: 0
    property bool dark: false

    spacing: 6
    Accessible.role: Accessible.ProgressBar
    Accessible.name: (step + 1) + " / 3"

    Repeater {
        model: 3
        Rectangle {
            required property int index
            height: 8
            radius: 4
            width: index === root.step ? 26 : 8
            color: index <= root.step ? (root.dark ? Qv.mint : Qv.violet)
                 : (root.dark ? Qt.rgba(1, 1, 1, 0.22) : Qv.line)

            Behavior on width {
                NumberAnimation { duration: 320; easing.type: Easing.OutCubic }
            }
            Behavior on color {
                ColorAnimation { duration: 320 }
            }
        }
    }
}
