import QtQuick
import Quorvel

// A kept tab: shown only while `current`, and every time it becomes current
// it fades in while rising 10 points over 320 ms.
Item {
    id: root

    required property bool current
    default property Item child
    property real progress: 1

    visible: current

    Item {
        id: holder
        anchors.fill: parent
        opacity: root.progress
        transform: Translate {
            y: (1 - root.progress) * 10
        }
    }

    NumberAnimation {
        id: fade
        target: root
        property: "progress"
        from: 0
        to: 1
        duration: 320
        easing.type: Easing.OutCubic
    }

    onCurrentChanged: if (current) fade.restart()
    Component.onCompleted: if (current) fade.restart()

    onChildChanged: {
        if (child) {
            child.parent = holder;
            child.anchors.fill = holder;
        }
    }
}
