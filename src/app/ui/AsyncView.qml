import QtQuick
import Quorvel

// One asynchronous value: its data through `delegate`, its failure as an
// ErrorView, or the loading skeleton. Changing between the three cross-fades
// over 280 ms; new data under the data view rebuilds in place.
Item {
    id: root

    property bool hasValue: false
    // An errorInfo; a failure shows even when older data is at hand.
    property var error: null
    property Component delegate: null
    property var heights: []
    property var retry: null
    property var router: null

    readonly property string kind: (error && error.failed) ? "error" : hasValue ? "data" : "loading"

    component Slot: Item {
        id: slot
        required property string name
        property Component content
        readonly property bool current: root.kind === name

        objectName: name
        anchors.fill: parent
        opacity: current ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation {
                duration: 280
            }
        }
        Loader {
            anchors.fill: parent
            active: slot.visible
            sourceComponent: slot.content
        }
    }

    Slot {
        name: "loading"
        content: Component {
            Skeleton {
                heights: root.heights
            }
        }
    }
    Slot {
        name: "error"
        content: Component {
            ErrorView {
                error: root.error
                retry: root.retry
                router: root.router
            }
        }
    }
    Slot {
        name: "data"
        content: root.delegate
    }
}
