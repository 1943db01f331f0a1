import QtQuick
import Quorvel

// Limits a single screen to `maxWidth` on wide windows, centred at the top;
// narrow windows show the child unchanged.
Item {
    id: root

    default property Item child
    required property real maxWidth

    implicitHeight: child ? child.implicitHeight : 0

    Item {
        id: holder
        width: Adaptive.isWide ? Math.min(root.width, root.maxWidth) : root.width
        height: root.height
        anchors.horizontalCenter: parent.horizontalCenter
    }

    onChildChanged: {
        if (child) {
            child.parent = holder;
            child.anchors.fill = holder;
        }
    }
}
