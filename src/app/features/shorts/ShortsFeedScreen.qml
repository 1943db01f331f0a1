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

    readonly property alias controller: feed

    objectName: "shortsFeedScreen"
    title: qsTr("Shorts")
    barShown: false
    color: "black"

    ShortsFeedController {
        id: feed
        shortId: root.shortId
    }

    BusyIndicator {
        objectName: "shorts-loading"
        anchors.centerIn: parent
        running: visible
        visible: feed.view === ShortsFeedController.Loading
        Material.accent: "white"
        Accessible.name: qsTr("Loading")
    }

    ListView {
        id: pager
        objectName: "shorts-feed"
        anchors.fill: parent
        visible: feed.view === ShortsFeedController.Pager
        model: visible ? feed.pages : null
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

        onCountChanged: {
            if (count > 0 && !positioned) {
                positioned = true;
                positionViewAtIndex(feed.startIndex, ListView.Beginning);
                currentIndex = feed.startIndex;
            }
        }
        onCurrentIndexChanged: {
            if (positioned)
                feed.pageShown(currentIndex);
        }
        property bool positioned: false

        delegate: Item {
            id: page

            required property int index
            required property string shortId

            width: ListView.view.width
            height: ListView.view.height

            ShortPagePlaceholder {
                anchors.fill: parent
                feed: feed
                shortId: page.shortId
                active: page.index === feed.activeIndex
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: feed.view === ShortsFeedController.Empty
        sourceComponent: ShortsFeedEmpty {}
    }

    Loader {
        anchors.fill: parent
        active: feed.view === ShortsFeedController.Failed || feed.view === ShortsFeedController.LeadFailed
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
                    error: feed.error
                    retryable: feed.view === ShortsFeedController.Failed
                    router: root.router
                    onRetry: feed.retry()
                }
            }
        }
    }

    ShortsFeedTopBar {
        width: parent.width
        muted: feed.muted
        onBack: root.back()
        onToggleSound: feed.toggleSound()
    }
}
