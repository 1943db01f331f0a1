import QtQuick
import Quorvel

// The responsive grid of list screens. Narrow windows (and wide ones with
// room for one tile) stack the tiles at full width with `gap` after each;
// wide ones flow them into up to four columns of at least `minTileWidth`.
Item {
    id: root

    default property alias tiles: grid.data
    property real minTileWidth: 340
    required property real gap
    property real padding: 0
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding

    readonly property real availableWidth: Math.max(0, width - leftPadding - rightPadding)
    readonly property int columns: Adaptive.isWide ? Adaptive.gridColumns(availableWidth, minTileWidth, gap) : 1
    readonly property real tileWidth: (availableWidth - (columns - 1) * gap) / columns
    readonly property int tileCount: grid.visibleChildren.length

    implicitHeight: topPadding + grid.height + bottomPadding + (columns === 1 && tileCount > 0 ? gap : 0)

    Grid {
        id: grid
        x: root.leftPadding
        y: root.topPadding
        columns: root.columns
        rowSpacing: root.gap
        columnSpacing: root.gap
        verticalItemAlignment: Grid.AlignTop

        onChildrenChanged: root.sizeTiles()
    }

    function sizeTiles() {
        for (let i = 0; i < grid.children.length; ++i)
            grid.children[i].width = Qt.binding(() => root.tileWidth);
    }
}
