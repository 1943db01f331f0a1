import QtQuick
import Quorvel

// One asynchronous value, usually a `query` (a QueryAdapter, or a QueryGroup
// of several): the loading skeleton (or `loadingView`), its failure as an
// ErrorView whose "Try again" asks the query again (or says `retry` without
// a query), the empty state when the answer holds nothing (`emptyView`, or
// the kit's EmptyState with `emptyTitle`), or the content through
// `delegate`. Changing between them cross-fades over 280 ms; new data under
// the data view rebuilds in place.
Item {
    id: root

    property QueryState query
    // Without a query, the state is given by hand.
    property bool hasValue: query ? query.hasValue : false
    // An errorInfo; a failure shows even when older data is at hand.
    property var error: query ? query.error : null
    property bool empty: query ? query.empty : false
    property bool retryable: query !== null
    property Component delegate: null
    property var heights: []
    // The loading state: the kit's Skeleton with `heights`, or this.
    property Component loadingView: null
    // The error view's object name, for a page whose tests look for it.
    property string errorName
    property Router router
    signal retry

    onRetry: {
        if (root.query)
            root.query.refresh();
    }

    // The empty state: a screen's own view, or the kit's EmptyState with
    // these texts. Without either, an empty answer goes to `delegate`.
    property Component emptyView: null
    property string emptyArt: "empty"
    property string emptyTitle
    property string emptyBody

    readonly property string kind: (error && error.failed) ? "error"
        : !hasValue ? "loading"
        : empty && (emptyView !== null || emptyTitle !== "") ? "empty" : "data"

    // As tall as what it shows, for a view placed in a column rather than
    // filling a page.
    implicitHeight: kind === "error" ? errorSlot.contentHeight
        : kind === "loading" ? loadingSlot.contentHeight
        : kind === "empty" ? emptySlot.contentHeight : dataSlot.contentHeight

    component Slot: Item {
        id: slot
        required property string name
        property Component content
        readonly property bool current: root.kind === name
        property Item shown: null
        readonly property real contentHeight: shown ? shown.implicitHeight : 0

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
            id: loader
            anchors.fill: parent
            // Made as soon as it is current, so that its content is there at
            // once rather than after the first frame of the fade.
            active: slot.visible || slot.current
            sourceComponent: slot.content
            onItemChanged: slot.shown = item
        }
    }

    Slot {
        id: loadingSlot
        name: "loading"
        content: root.loadingView !== null ? root.loadingView : skeleton
    }
    Component {
        id: skeleton
        Skeleton {
            heights: root.heights
        }
    }
    Slot {
        id: errorSlot
        name: "error"
        content: Component {
            ErrorView {
                objectName: root.errorName
                error: root.error
                retryable: root.retryable
                router: root.router
                onRetry: root.retry()
            }
        }
    }
    Slot {
        id: emptySlot
        name: "empty"
        content: root.emptyView !== null ? root.emptyView : emptyState
    }
    Component {
        id: emptyState
        Item {
            implicitHeight: emptyStateView.implicitHeight
            EmptyState {
                id: emptyStateView
                objectName: "emptyState"
                anchors.centerIn: parent
                width: Math.min(parent.width, 560)
                art: root.emptyArt
                title: root.emptyTitle
                body: root.emptyBody
            }
        }
    }
    Slot {
        id: dataSlot
        name: "data"
        content: root.delegate
    }
}
