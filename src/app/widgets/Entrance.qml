import QtQuick
import Quorvel

// List and grid items rise and fade in one after another: item `index` waits
// min(max(index, 0), 10) × 55 ms, then moves up from `offset` over 650 ms.
// It plays once per item view.
Item {
    id: root

    default property Item child
    required property int index
    property real offset: 18

    readonly property int delay: Math.min(Math.max(index, 0), 10) * 55
    property real progress: 0

    implicitWidth: child ? child.implicitWidth : 0
    implicitHeight: child ? child.implicitHeight : 0

    Item {
        id: holder
        anchors.fill: parent
        opacity: root.progress
        transform: Translate {
            y: root.offset * (1 - root.progress)
        }
    }

    SequentialAnimation {
        running: true
        PauseAnimation {
            duration: root.delay
        }
        NumberAnimation {
            target: root
            property: "progress"
            from: 0
            to: 1
            duration: 650
            easing.type: Easing.OutCubic
        }
    }

    onChildChanged: {
        if (child) {
            child.parent = holder;
            child.anchors.fill = holder;
        }
    }
}
