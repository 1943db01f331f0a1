import QtQuick
import Quorvel

// The loading placeholder: one rounded block per entry of `heights`, 14
// apart, under a moving sheen.
Shimmer {
    id: root

    required property var heights

    Item {
        implicitHeight: blocks.implicitHeight + 24
        implicitWidth: 200

        Column {
            id: blocks
            x: 20
            y: 12
            width: parent.width - 40
            spacing: 0
            Repeater {
                model: root.heights
                Item {
                    required property real modelData
                    width: blocks.width
                    height: modelData + 14
                    Rectangle {
                        objectName: "skeletonBlock"
                        width: parent.width
                        height: parent.height - 14
                        radius: Qv.cardRadius
                        color: "white"
                    }
                }
            }
        }
    }
}
