import QtQuick
import Quorvel

// One routed page: its screen, in a `WidePage` unless the route fills the
// window. A screen's root takes the route's `arguments`; pages not built yet
// also take the route's page name and location.
Item {
    id: root

    required property var page
    readonly property Item screen: screenLoader.item

    objectName: "page:" + page.location

    Loader {
        id: screenLoader
        anchors.fill: parent
        source: StudentApp.pageSource(root.page.page)
        onLoaded: {
            for (const [name, value] of [["arguments", root.page.arguments], ["routeName", root.page.page], ["location", root.page.location]]) {
                if (name in item)
                    item[name] = value;
            }
        }
    }

    Component {
        id: wideFrame
        WidePage {
            anchors.fill: parent
        }
    }

    Component.onCompleted: {
        if (page.wrapper !== "none") {
            wideFrame.createObject(root, {
                full: page.wrapper === "wideFull",
                fullOnDesk: page.wrapper === "wideFullOnDesk",
                child: screenLoader
            });
        }
    }
}
