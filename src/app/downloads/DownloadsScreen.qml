import QtQuick
import QtQuick.Controls
import Quorvel

// The signed-in student's downloads, by title: each row with its poster,
// title, rendition, size and status (a progress bar while it runs or waits),
// and its actions; a finished one plays on a tap.
PageScaffold {
    id: root

    readonly property alias view: downloads

    objectName: "downloadsScreen"
    title: qsTr("Downloads")
    backTo: "/"

    DownloadsView {
        id: downloads
    }

    DownloadActionsMenu {
        id: actions
        view: downloads
        router: root.router
    }

    BusyIndicator {
        objectName: "loading"
        anchors.centerIn: parent
        visible: !downloads.loaded
        running: visible
        Accessible.name: qsTr("Loading")
    }
    ErrorView {
        objectName: "downloads-error"
        anchors.fill: parent
        visible: downloads.loaded && downloads.failed
        error: Kit.failure(4)
        retryable: true
        onRetry: downloads.reload()
    }
    EmptyState {
        objectName: "downloads-empty"
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 480)
        visible: downloads.loaded && !downloads.failed && downloads.count === 0
        art: "video"
        title: qsTr("Downloads")
        body: qsTr("No downloads yet. A video your coaching lets you keep shows a Download button.")
    }
    ListView {
        objectName: "downloads-list"
        anchors.fill: parent
        visible: downloads.loaded && downloads.count > 0
        clip: true
        topMargin: 8
        bottomMargin: 8
        model: downloads.records
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
        }

        delegate: DownloadRow {
            width: ListView.view.width
            view: downloads
            onOpened: ready ? root.router.push(DownloadsView.playerPath(materialId)) : actions.openFor(materialId, title, this)
            onMoreRequested: actions.openFor(materialId, title, this)
        }
    }
}
