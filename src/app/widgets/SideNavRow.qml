import QtQuick
import Quorvel

// One row of SideNav: the glyph, the label and the count badge on a rounded
// box, the brand gradient when selected and a faint fill while the mouse is
// over it. The whole box taps, with the hand pointer.
Item {
    id: root

    required property NavItem item
    required property int entry
    required property bool selected
    readonly property bool hovered: hover.hovered
    signal tapped

    objectName: "nav-" + entry
    implicitHeight: 48
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: item.label
    Accessible.selectable: true
    Accessible.selected: selected
    Accessible.onPressAction: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    BrandGradientBox {
        anchors.fill: parent
        radius: 14
        opacity: root.selected ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 180
            }
        }
    }
    Rectangle {
        objectName: "nav-hover-" + root.entry
        anchors.fill: parent
        radius: 14
        color: Qt.rgba(1, 1, 1, 0.07)
        opacity: !root.selected && root.hovered ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 180
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 14
        color: "transparent"
        border.color: Qt.rgba(1, 1, 1, 0.5)
        border.width: 1.5
        visible: root.activeFocus
    }

    Row {
        x: 14
        width: parent.width - 28
        height: parent.height
        spacing: 14

        Icon {
            id: glyph
            anchors.verticalCenter: parent.verticalCenter
            name: root.selected ? root.item.selectedIcon : root.item.icon
            size: 22
            color: root.selected ? "white" : Qt.rgba(1, 1, 1, 0.7)
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - glyph.width - 14 - (badge.visible ? badge.width + 14 : 0)
            text: root.item.label
            textFormat: Text.PlainText
            font: Qv.fontWith(Qv.BodyMedium, 15, root.selected ? 700 : 500)
            color: root.selected ? "white" : Qt.rgba(1, 1, 1, 0.7)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        CountBadge {
            id: badge
            objectName: "nav-badge-" + root.entry
            anchors.verticalCenter: parent.verticalCenter
            visible: root.item.badge > 0
            count: root.item.badge
        }
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: root.tapped()
    }
}
