import QtQuick
import QtQuick.Controls
import Quorvel

// The video requests of the student's coaching, newest first, each as a tile
// with what it waits for. Opening it resumes the uploads and asks the list
// afresh; a pull asks it again.
PageScaffold {
    id: root

    readonly property alias controller: requests

    objectName: "videoRequestsScreen"
    title: qsTr("Video requests")
    backTo: "/"

    VideoRequestsController {
        id: requests
        language: Kit.language
    }

    VideoUploadsModel {
        id: uploads
    }

    Component.onCompleted: {
        uploads.resumeAll();
        requests.askAfresh();
    }

    AsyncView {
        anchors.fill: parent
        query: requests
        heights: [110, 84]
        router: root.router
        emptyView: Component {
            Item {
                EmptyState {
                    objectName: "video-requests-empty"
                    y: 60
                    width: parent.width
                    art: "empty"
                    title: qsTr("No video requests")
                    body: qsTr("When your coaching asks you to record a video, it shows here.")
                }
            }
        }
        delegate: Component {
            Item {
                Flickable {
                    id: list
                    objectName: "video-requests-list"
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: column.implicitHeight + 40
                    clip: true
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.DragOverBounds
                    ScrollBar.vertical: ScrollBar {}

                    Column {
                        id: column
                        width: parent.width
                        topPadding: 8

                        QvText {
                            objectName: "video-requests-intro"
                            x: 20
                            width: parent.width - 40
                            text: qsTr("Your coaching asks for these videos. Record them with the app's camera; they go to your coaching's staff only.")
                            textStyle: Qv.BodySmall
                            color: Qv.muted
                        }
                        Item {
                            width: 1
                            height: 12
                        }
                        AdaptiveGrid {
                            width: parent.width
                            leftPadding: 20
                            rightPadding: 20
                            gap: 10
                            minTileWidth: 340

                            Repeater {
                                model: requests.tiles
                                delegate: RequestTile {
                                    id: tile
                                    onOpen: root.router.push(tile.route)
                                }
                            }
                        }
                    }
                }
                PullRefresh {
                    anchors.fill: parent
                    flickable: list
                    refreshing: requests.refreshing
                    onRefreshRequested: requests.refresh()
                }
            }
        }
    }
}
