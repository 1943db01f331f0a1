import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel

// The shorts feed: a full-window vertical pager of short videos, one a page,
// under a transparent bar with Back, the title and the sound switch. A route
// naming a short opens on it.
PageScaffold {
    id: root

    // The route's short, "" for the feed from its start.
    property string shortId

    readonly property alias controller: shortsFeed

    objectName: "shortsFeedScreen"
    title: qsTr("Shorts")
    barShown: false
    color: "black"

    ShortsFeedController {
        id: shortsFeed
        shortId: root.shortId
    }

    BusyIndicator {
        objectName: "shorts-loading"
        anchors.centerIn: parent
        running: visible
        visible: shortsFeed.view === ShortsFeedController.Loading
        Material.accent: "white"
        Accessible.name: qsTr("Loading")
    }

    ListView {
        id: pager
        objectName: "shorts-feed"
        anchors.fill: parent
        visible: shortsFeed.view === ShortsFeedController.Pager
        model: shortsFeed.pages
        orientation: ListView.Vertical
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: 0
        preferredHighlightEnd: height
        highlightMoveDuration: 250
        boundsBehavior: Flickable.StopAtBounds
        // One page built on each side of the one shown, so the next short
        // is ready (and paused) before it is reached.
        cacheBuffer: Math.max(1, height)
        reuseItems: false
        clip: true
        keyNavigationEnabled: true
        focus: visible

        // The pager opens once on the page the route names.
        property bool positioned: false
        function openOnce() {
            if (positioned || !visible || count === 0)
                return;
            positioned = true;
            positionViewAtIndex(shortsFeed.startIndex, ListView.Beginning);
            currentIndex = shortsFeed.startIndex;
        }
        // Once the pager has settled: opening moves the current page, which
        // the feed's view depends on.
        onVisibleChanged: opener.restart()
        onCountChanged: opener.restart()

        Timer {
            id: opener
            interval: 0
            onTriggered: pager.openOnce()
        }
        onCurrentIndexChanged: {
            if (positioned)
                shortsFeed.pageShown(currentIndex);
        }

        delegate: ShortPage {
            required property int index

            width: ListView.view.width
            height: ListView.view.height
            feed: shortsFeed
            active: index === shortsFeed.activeIndex
            topInset: topBar.height
        }
    }

    Loader {
        anchors.fill: parent
        active: shortsFeed.view === ShortsFeedController.Empty
        sourceComponent: ShortsFeedEmpty {}
    }

    Loader {
        anchors.fill: parent
        active: shortsFeed.view === ShortsFeedController.Failed || shortsFeed.view === ShortsFeedController.LeadFailed
        sourceComponent: Item {
            Rectangle {
                anchors.centerIn: parent
                width: Math.min(parent.width - 40, 480)
                height: failure.implicitHeight + 24
                radius: 16
                color: "white"

                ErrorView {
                    id: failure
                    objectName: "shorts-error"
                    anchors.fill: parent
                    error: shortsFeed.error
                    retryable: shortsFeed.view === ShortsFeedController.Failed
                    router: root.router
                    onRetry: shortsFeed.retry()
                }
            }
        }
    }

    ShortsFeedTopBar {
        id: topBar
        width: parent.width
        muted: shortsFeed.muted
        onBack: root.back()
        onToggleSound: shortsFeed.toggleSound()
    }
}
