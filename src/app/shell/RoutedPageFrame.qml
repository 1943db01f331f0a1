import QtQuick
import Quorvel

// One routed page: its screen, in a `WidePage` unless the route fills the
// window; in the desktop layout the frame holds the page's own desktop
// sidebar. A screen is made with the route's arguments as its properties;
// pages not built yet take the route's page name and location.
Item {
    id: root

    // One entry of `Router.pageList()`.
    required property var page
    readonly property QtObject screen: screenLoader.item

    objectName: "page:" + page.location

    Loader {
        id: screenLoader
        anchors.fill: parent
    }

    Component {
        id: wideFrame
        WidePage {
            anchors.fill: parent
        }
    }

    Component {
        id: sidebar
        DeskSidebar {
            location: root.page.location
        }
    }

    Component.onCompleted: {
        screenLoader.setSource(StudentApp.pageSource(page.page), StudentApp.pageProperties(page));
        if (page.wrapper !== "none") {
            wideFrame.createObject(root, {
                full: page.wrapper === "wideFull",
                fullOnDesk: page.wrapper === "wideFullOnDesk",
                sidebar: sidebar,
                child: screenLoader
            });
        }
    }
}
