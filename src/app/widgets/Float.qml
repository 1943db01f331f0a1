import QtQuick
import Quorvel

// Bobs its child up and down: sin((v + phase) × 2π) × amplitude, v running
// 0 → 1 over `period`, `loops` times each time LoopGate lets it (as often as
// a decoration plays), then resting where it started. Only the child's
// transform changes, so a tick costs composition alone.
Item {
    id: root

    default property Item child
    required property real amplitude
    property int period: 4000
    property real phase: 0
    property int loops: gate.plays
    property real cycle

    implicitWidth: child ? child.implicitWidth : 0
    implicitHeight: child ? child.implicitHeight : 0

    Item {
        id: holder
        anchors.fill: parent
        transform: Translate {
            y: Math.sin((root.cycle + root.phase) * 2 * Math.PI) * root.amplitude
        }
    }

    LoopGate {
        id: gate
        item: root
    }

    NumberAnimation on cycle {
        from: 0
        to: 1
        duration: root.period
        loops: root.loops
        running: gate.running
    }

    onChildChanged: {
        if (child) {
            child.parent = holder;
            child.anchors.fill = holder;
        }
    }
}
