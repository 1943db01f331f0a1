import QtQuick

// Where a bubble or an album stands in the message list: own ones on the
// right (56 free on the left, 8 on the right), others on the left (8 and 40)
// with a 30 wide avatar column 4 left of the bubble when the chat keeps one;
// 6 above the first message of a run and 1.5 above any other, 1.5 below.
// The bubble is the row's one child; `room` is the widest it may be.
Item {
    id: root

    property bool mine: false
    property bool firstInRun: false
    property bool avatarSlot: false
    // The sender's face, given on the last bubble of a run.
    property Component avatar: null
    default property alias bubble: holder.data

    readonly property bool avatarColumn: !mine && (avatarSlot || avatar !== null)
    readonly property real leftFree: mine ? 56 : 8 + (avatarColumn ? 34 : 0)
    readonly property real rightFree: mine ? 8 : 40
    readonly property real windowWidth: Window.window ? Window.window.width : width
    readonly property real room: Math.max(0, Math.min(width - leftFree - rightFree, 0.8 * windowWidth))
    readonly property real topSpace: firstInRun ? 6 : 1.5
    readonly property Item body: holder.children.length > 0 ? holder.children[0] : null

    implicitHeight: topSpace + (body ? body.height : 0) + 1.5

    Item {
        id: holder
        x: root.mine ? root.width - root.rightFree - width : root.leftFree
        y: root.topSpace
        width: root.body ? root.body.width : 0
        height: root.body ? root.body.height : 0
    }
    Loader {
        objectName: "chat-avatar-column"
        x: 8
        y: holder.y + holder.height - height
        active: root.avatarColumn && root.avatar !== null
        sourceComponent: root.avatar
    }
}
