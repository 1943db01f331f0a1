import QtQuick
import Quorvel

// One group of the menu on the desk: its title in capitals over a thin rule,
// then the entries in rows of two cells (icon, label, count bubble), each
// cell 42 high over a thin rule. No detail lines. A group without entries
// shows nothing.
Column {
    id: root

    required property profileMenuGroupRow group
    signal activated(string action)

    objectName: group.key
    visible: group.entries.length > 0
    spacing: 0

    DeskOverline {
        width: root.width
        bottomPadding: 8
        label: root.group.title
        Accessible.role: Accessible.Heading
    }
    Rectangle {
        width: root.width
        height: 1
        color: Qv.deskLine
    }
    Grid {
        id: cells
        readonly property real cell: (root.width - 16) / 2
        width: root.width
        columns: 2
        columnSpacing: 16

        Repeater {
            model: root.group.entries
            delegate: Item {
                id: cellItem
                required property profileMenuRow modelData

                width: cells.cell
                height: 42

                Rectangle {
                    anchors.fill: parent
                    color: Qv.pressedFill
                    visible: hover.hovered || tap.activeFocus
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Qv.deskLine
                }
                Pressable {
                    id: tap
                    objectName: cellItem.modelData.key !== "" ? cellItem.modelData.key : "menu-" + cellItem.modelData.action
                    anchors.fill: parent
                    tappable: true
                    pressedScale: 1
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: cellItem.modelData.label
                    Accessible.description: cellItem.modelData.detail
                    Accessible.onPressAction: root.activated(cellItem.modelData.action)
                    Keys.onReturnPressed: root.activated(cellItem.modelData.action)
                    Keys.onSpacePressed: root.activated(cellItem.modelData.action)
                    onTapped: root.activated(cellItem.modelData.action)

                    Item {
                        HoverHandler {
                            id: hover
                            cursorShape: Qt.PointingHandCursor
                        }
                        Icon {
                            id: glyph
                            x: 4
                            anchors.verticalCenter: parent.verticalCenter
                            name: cellItem.modelData.icon
                            size: 18
                            color: Qv.muted
                        }
                        QvText {
                            anchors.left: glyph.right
                            anchors.leftMargin: 10
                            anchors.right: badge.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: cellItem.modelData.label
                            textStyle: Qv.BodyMedium
                            // One line, centred on the glyph.
                            lineHeight: 1
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            wrapMode: Text.NoWrap
                            Accessible.ignored: true
                        }
                        CountBadge {
                            id: badge
                            objectName: tap.objectName + "-badge"
                            anchors.right: parent.right
                            anchors.rightMargin: 4
                            anchors.verticalCenter: parent.verticalCenter
                            visible: cellItem.modelData.badge > 0
                            width: visible ? implicitWidth : 0
                            count: cellItem.modelData.badge
                        }
                    }
                }
            }
        }
    }
}
