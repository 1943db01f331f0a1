import QtQuick
import Qt5Compat.GraphicalEffects
import Quorvel

// The floating capsule bar of narrow windows: one entry per item in equal
// shares, the selected one on the brand gradient. Says `select` with the
// entry's index on every tap, also of the selected entry; it keeps no
// selection of its own. The content behind it (`backdrop`, a sibling under
// the bar, never its parent) shows blurred through it where the scene graph
// draws effects; elsewhere the bar is opaque.
Item {
    id: root

    required property list<NavItem> items
    required property int index
    property Item backdrop: null
    signal select(int index)

    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software && backdrop !== null

    implicitHeight: 72 + 10

    Item {
        id: bar
        x: 14
        width: root.width - 28
        height: 72

        Item {
            id: glass
            anchors.fill: parent
            visible: root.effects

            ShaderEffectSource {
                id: behind
                anchors.fill: parent
                visible: false
                sourceItem: root.backdrop
                sourceRect: root.backdrop ? root.backdrop.mapFromItem(bar, 0, 0, bar.width, bar.height)
                                          : Qt.rect(0, 0, 0, 0)
            }
            GaussianBlur {
                id: blurred
                anchors.fill: parent
                visible: false
                source: behind
                deviation: 18
                radius: 32
                samples: 65
            }
            Rectangle {
                id: capsule
                anchors.fill: parent
                radius: 26
                visible: false
            }
            OpacityMask {
                anchors.fill: parent
                source: blurred
                maskSource: capsule
            }
        }
        Rectangle {
            objectName: "nav-bar-fill"
            anchors.fill: parent
            radius: 26
            color: Qt.rgba(Qv.navy.r, Qv.navy.g, Qv.navy.b, root.effects ? 0.94 : 1)
            border.color: Qt.rgba(1, 1, 1, 0.08)
            border.width: 1
        }
        Row {
            x: 4
            width: parent.width - 8
            height: parent.height

            Repeater {
                model: root.items
                delegate: FloatingNavEntry {
                    required property NavItem modelData
                    required property int index
                    width: (bar.width - 8) / Math.max(1, root.items.length)
                    height: bar.height
                    item: modelData
                    entry: index
                    selected: index === root.index
                    onTapped: root.select(index)
                }
            }
        }
    }
}
