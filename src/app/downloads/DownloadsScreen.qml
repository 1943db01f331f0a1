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

    DownloadActionsSheet {
        id: actions
    }

    AsyncView {
        anchors.fill: parent
        hasValue: downloads.loaded
        error: downloads.loaded && downloads.failed ? Kit.failure(4) : null
        empty: downloads.count === 0
        retryable: true
        errorName: "downloads-error"
        onRetry: downloads.reload()
        loadingView: Component {
            Item {
                BusyIndicator {
                    anchors.centerIn: parent
                    running: true
                    Accessible.name: qsTr("Loading")
                }
            }
        }
        emptyView: Component {
            Item {
                EmptyState {
                    objectName: "downloads-empty"
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 40, 480)
                    art: "video"
                    title: qsTr("Downloads")
                    body: qsTr("No downloads yet. A video your coaching lets you keep shows a Download button.")
                }
            }
        }
        delegate: Component {
            ListView {
                objectName: "downloads-list"
                clip: true
                topMargin: 8
                bottomMargin: 8
                model: downloads.records
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {
                }

                delegate: DownloadRow {
                    id: row
                    width: ListView.view.width
                    view: downloads
                    onOpened: row.ready ? root.router.push(downloads.playerPath(row.materialId)) : actions.openFor(row.materialId)
                    onMoreRequested: actions.openFor(row.materialId)
                }
            }
        }
    }
}
