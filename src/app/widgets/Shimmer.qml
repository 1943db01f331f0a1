import QtQuick
import Qt5Compat.GraphicalEffects
import Quorvel

// Paints its child's shape in a pale sheen whose light band sweeps left to
// right every 1.4 s (while LoopGate lets it); transparent parts stay
// transparent. The gradient is drawn straight through the child's shape in
// one pass, so a tick redraws no picture of the child.
Item {
    id: root

    default property Item child
    property real sweep

    implicitWidth: child ? child.implicitWidth : 0
    implicitHeight: child ? child.implicitHeight : 0

    Item {
        id: holder
        anchors.fill: parent
        visible: false
    }

    // The gradient runs from (3v − 1.5, −0.3) to (3v − 0.5, 0.3) of a box
    // spanning −1..1 each way.
    LinearGradient {
        id: sheen
        anchors.fill: parent
        source: holder
        start: Qt.point((3 * root.sweep - 1.5 + 1) / 2 * width, (1 - 0.3) / 2 * height)
        end: Qt.point((3 * root.sweep - 0.5 + 1) / 2 * width, (1 + 0.3) / 2 * height)
        gradient: Gradient {
            GradientStop { position: 0; color: "#EDEBF5" }
            GradientStop { position: 0.5; color: "#F8F7FC" }
            GradientStop { position: 1; color: "#EDEBF5" }
        }
    }

    LoopGate {
        id: gate
        item: root
    }

    NumberAnimation on sweep {
        from: 0
        to: 1
        duration: 1400
        loops: Animation.Infinite
        running: gate.running
    }

    onChildChanged: {
        if (child) {
            child.parent = holder;
            child.anchors.fill = holder;
        }
    }
}
