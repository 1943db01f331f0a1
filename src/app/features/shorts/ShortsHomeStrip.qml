import QtQuick
import Quorvel

// The Today tab's strip of shorts: the heading with the unwatched count and
// "See all", then one tile per held short. Nothing while the feed holds no
// shorts.
Item {
    id: root

    property Router router: StudentApp.router
    // Space above the heading.
    property real topPadding: 0

    objectName: "home-shorts"
    visible: strip.shown
    implicitHeight: strip.shown ? column.implicitHeight : 0

    ShortsStripController {
        id: strip
    }

    Column {
        id: column
        width: parent.width
        spacing: 10
        visible: strip.shown

        SectionHeader {
            width: parent.width
            topPadding: root.topPadding
            leftPadding: 20
            rightPadding: 20
            title: qsTr("Shorts")
            actionLabel: qsTr("See all")
            actionKey: "home-shorts-all"
            onActionTapped: root.router.push("/shorts")
            icon: Component {
                Icon {
                    name: "smart_display"
                    size: 22
                    color: Qv.coral
                }
            }
            pill: strip.unwatched > 0 ? unwatchedPill : null
        }
        ListView {
            objectName: "home-shorts-list"
            width: parent.width
            height: 178
            orientation: ListView.Horizontal
            spacing: 10
            leftMargin: 20
            rightMargin: 20
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: strip.tiles
            delegate: ShortTile {
                height: ListView.view.height
                onOpen: path => root.router.push(path)
            }
        }
    }

    Component {
        id: unwatchedPill
        Pill {
            objectName: "home-shorts-unwatched"
            label: strip.unwatched + qsTr(" new")
            textColor: "white"
            background: Qv.coral
            small: true
        }
    }
}
