import QtQuick
import Quorvel

// One entry of the floating bar: the glyph on its tile, the count badge, the
// label below. The whole area taps.
Item {
    id: root

    required property NavItem item
    required property int entry
    required property bool selected
    signal tapped

    objectName: "nav-" + entry
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: item.label
    Accessible.selectable: true
    Accessible.selected: selected
    Accessible.onPressAction: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        radius: 18
        color: "transparent"
        border.color: Qt.rgba(1, 1, 1, 0.5)
        border.width: 1.5
        visible: root.activeFocus
    }

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: 4

        Item {
            id: box
            anchors.horizontalCenter: parent.horizontalCenter
            width: 46
            height: 32

            BrandGradientBox {
                objectName: "nav-tile-" + root.entry
                anchors.fill: parent
                radius: 12
                opacity: root.selected ? 1 : 0

                Behavior on opacity {
                    NumberAnimation {
                        duration: 320
                        easing.type: Easing.OutCubic
                    }
                }
            }
            Icon {
                objectName: "nav-icon-" + root.entry
                anchors.centerIn: parent
                name: root.selected ? root.item.selectedIcon : root.item.icon
                size: 21
                color: root.selected ? "white" : Qt.rgba(1, 1, 1, 0.6)
            }
            CountBadge {
                objectName: "nav-badge-" + root.entry
                visible: root.item.badge > 0
                count: root.item.badge
                x: box.width - 2 - width
                y: -4
            }
        }
        Text {
            objectName: "nav-label-" + root.entry
            width: parent.width - 4
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            text: root.item.label
            textFormat: Text.PlainText
            font: Qv.fontWith(Qv.LabelMedium, 10.5, root.selected ? 800 : 600)
            color: root.selected ? "white" : Qt.rgba(1, 1, 1, 0.54)
            elide: Text.ElideRight
            maximumLineCount: 1

            Behavior on color {
                ColorAnimation {
                    duration: 180
                }
            }
        }
    }

    TapHandler {
        onTapped: root.tapped()
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
