import QtQuick
import Quorvel

// The frame of a routed page. Narrow windows show the page as it is; wide
// ones centre it at most `maxWidth` wide on the page background, unless the
// page asks for the full width (`full`, or `fullOnDesk` in the desktop
// layout). In the desktop layout a wide page gets `sidebar` at its left.
Item {
    id: root

    default property Item child
    property real maxWidth: 1100
    property bool full: false
    property bool fullOnDesk: false
    // The desktop sidebar of the page (the routed page's frame gives it).
    property Component sidebar: null

    readonly property bool wide: Adaptive.isWide
    readonly property bool desktop: Adaptive.desktopLayout
    readonly property bool limited: wide && !(full || (fullOnDesk && desktop))

    Rectangle {
        anchors.fill: parent
        visible: root.wide
        color: Qv.canvas
    }

    Loader {
        id: side
        active: root.wide && root.desktop && root.sidebar !== null
        sourceComponent: root.sidebar
        height: parent.height
    }

    Item {
        id: body
        objectName: "widePageBody"
        x: side.active ? side.width : 0
        width: root.width - x
        height: root.height

        Item {
            id: holder
            objectName: "widePageHolder"
            width: root.limited ? Math.min(body.width, root.maxWidth) : body.width
            height: body.height
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    onChildChanged: {
        if (child) {
            child.parent = holder;
            child.anchors.fill = holder;
        }
    }
}
