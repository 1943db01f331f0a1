import QtQuick
import Quorvel

// The menu's four groups: on the desk the first group (Learning) in the left
// half and the other three stacked in the right half; otherwise a grid of
// cards of at least 400 wide.
Item {
    id: root

    required property ProfileTabController controller
    required property bool desk

    implicitHeight: desk ? deskRow.implicitHeight : grid.implicitHeight

    Row {
        id: deskRow
        visible: root.desk
        width: root.width
        spacing: 24

        Repeater {
            // The left half holds the first group, the right half the rest.
            model: root.desk ? [0, 1] : []
            delegate: Column {
                id: half
                required property int index
                width: (root.width - 24) / 2
                spacing: 24
                // By position, so a change of a count keeps the groups.
                Repeater {
                    model: root.controller.groups.length
                    delegate: ProfileMenuDeskGroup {
                        required property int index
                        width: half.width
                        group: root.controller.groups[index]
                        visible: (half.index === 0) === (index === 0) && group.entries.length > 0
                        onActivated: action => root.controller.activate(action)
                    }
                }
            }
        }
    }
    AdaptiveGrid {
        id: grid
        visible: !root.desk
        width: root.width
        minTileWidth: 400
        gap: 0
        padding: 0

        // By position, so a change of a count keeps the cards (and their
        // entrance does not play again).
        Repeater {
            model: root.desk ? 0 : root.controller.groups.length
            delegate: ProfileMenuCard {
                required property int index
                group: root.controller.groups[index]
                onActivated: action => root.controller.activate(action)
            }
        }
    }
}
