import QtQuick
import Quorvel

// The Learn tab: the library shelves, the live classes, "Ask a doubt", the
// recently opened items and a title search over every material; the
// desktop form on a wide window in the desktop layout (`desk`).
Item {
    id: root

    property bool desk: false
    readonly property alias controller: learn

    objectName: "learnTab"

    LearnController {
        id: learn
        // The narrow list shows 30 tiles and 6 recent items, the desktop
        // rows 40 and 10.
        matchLimit: root.desk ? 40 : 30
        recentLimit: root.desk ? 10 : 6
        onFailed: error => Kit.showMessage(Kit.errorText(error, Kit.language))
    }

    Loader {
        anchors.fill: parent
        sourceComponent: root.desk ? deskLayout : narrowLayout
    }

    Component {
        id: narrowLayout
        LearnNarrow {
            controller: learn
        }
    }
    Component {
        id: deskLayout
        LearnDesk {
            controller: learn
        }
    }
}
