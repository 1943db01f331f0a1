import QtQuick
import QtQuick.Controls
import Quorvel

// A desktop page: the page colour, an optional `topBar` that stays put, and
// the children in one column that scrolls as a whole, at most 1680 wide and
// centred, with room of 28 at the sides, 24 above and 40 below. Each child
// takes the column's width.
Rectangle {
    id: root

    default property alias content: column.data
    property Component topBar: null

    color: Qv.canvas

    Loader {
        id: bar
        width: parent.width
        active: root.topBar !== null
        sourceComponent: root.topBar
    }

    Flickable {
        id: scroller
        objectName: "deskPageScroller"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight + 24 + 40
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            y: 24
            width: Math.min(scroller.width - 56, 1680)
            x: (scroller.width - width) / 2
            onChildrenChanged: {
                for (let i = 0; i < children.length; ++i)
                    children[i].width = Qt.binding(() => column.width);
            }
        }
    }
}
