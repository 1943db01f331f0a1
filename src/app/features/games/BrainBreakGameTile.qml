import QtQuick
import Quorvel

// One game of the brain-break hub: its icon badge, name and one line about
// it, for a scored game its best score, and a play icon, on a white card
// edged in the game's colour. A closed tile is drawn faded and does nothing.
Pressable {
    id: root

    required property brainBreakGame tile

    objectName: "game-tile-" + tile.game
    tappable: tile.enabled
    opacity: tile.enabled ? 1 : 0.5
    activeFocusOnTab: tile.enabled
    Accessible.role: Accessible.Button
    Accessible.name: tile.title
    Accessible.description: tile.about + (tile.bestLine.length > 0 ? ". " + tile.bestLine : "")
    Accessible.onPressAction: if (tile.enabled) root.tapped()
    Keys.onReturnPressed: if (tile.enabled) root.tapped()
    Keys.onSpacePressed: if (tile.enabled) root.tapped()

    Rectangle {
        implicitHeight: Math.max(76, row.implicitHeight + 28)
        radius: Qv.cardRadius
        color: "white"
        border.width: root.activeFocus ? 2 : 1
        border.color: root.activeFocus ? root.tile.accent : Qt.rgba(root.tile.accent.r, root.tile.accent.g,
            root.tile.accent.b, 0.2)

        Row {
            id: row
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 14

            IconBadge {
                anchors.verticalCenter: parent.verticalCenter
                icon: root.tile.icon
                tone: root.tile.accent
                size: 48
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 48 - 28 - 2 * parent.spacing
                spacing: 2

                QvText {
                    width: parent.width
                    text: root.tile.title
                    textStyle: Qv.TitleMedium
                    elide: Text.ElideRight
                }
                QvText {
                    width: parent.width
                    text: root.tile.about
                    textStyle: Qv.BodySmall
                    color: Qv.muted
                    wrapMode: Text.Wrap
                }
                QvText {
                    visible: root.tile.bestLine.length > 0
                    width: parent.width
                    text: root.tile.bestLine
                    textStyle: Qv.LabelMedium
                    color: root.tile.hasBest ? Qv.success : Qv.muted
                }
            }
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "play_circle_rounded"
                size: 28
                color: root.tile.accent
            }
        }
    }
}
