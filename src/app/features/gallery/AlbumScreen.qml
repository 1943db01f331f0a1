import QtQuick
import QtQuick.Controls
import Quorvel

// One album: its description and counts line, then its photos and videos
// as tiles in two columns. A photo opens the photo viewer over the album's
// photos, a video its player, a hosted video its watch page outside; an item
// not available says why. A pull asks for the album again.
PageScaffold {
    id: root

    required property string albumId
    readonly property alias controller: album

    objectName: "albumScreen"
    title: album.title !== "" ? album.title : qsTr("Gallery")
    backTo: "/gallery"

    AlbumController {
        id: album
        albumId: root.albumId
        language: Kit.language
        onMessage: text => Kit.showMessage(text)
        onPhotosRequested: (photos, index) => Dialogs.openPhotoViewer(root, photos, index)
    }

    AsyncView {
        anchors.fill: parent
        query: album
        heights: [60, 160, 160]
        router: root.router
        delegate: Component {
            Item {
                Flickable {
                    id: list
                    objectName: "album-items"
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: Math.max(height + 1, column.height + 40)
                    clip: true
                    boundsBehavior: Flickable.DragOverBounds
                    ScrollBar.vertical: ScrollBar {}

                    Column {
                        id: column
                        x: 20
                        y: 12
                        width: list.width - 40

                        BidiText {
                            objectName: "album-description"
                            width: parent.width
                            visible: album.description !== ""
                            text: album.description
                            textStyle: Qv.BodyMedium
                        }
                        Item {
                            width: 1
                            height: album.description !== "" ? 6 : 0
                        }
                        QvText {
                            objectName: "album-counts"
                            width: parent.width
                            visible: album.counts !== ""
                            text: album.counts
                            textStyle: Qv.BodySmall
                            color: Qv.muted
                        }
                        Item {
                            width: 1
                            height: 16
                        }
                        Grid {
                            id: grid

                            readonly property real tileWidth: (column.width - columnSpacing) / 2

                            visible: album.items.length > 0
                            columns: 2
                            columnSpacing: 10
                            rowSpacing: 14

                            Repeater {
                                model: album.items
                                delegate: GalleryItemTile {
                                    required property galleryItemRow modelData

                                    width: grid.tileWidth
                                    height: grid.tileWidth / 0.82
                                    item: modelData
                                    onOpen: itemId => album.open(itemId)
                                }
                            }
                        }
                        EmptyState {
                            objectName: "album-empty"
                            width: parent.width
                            visible: album.items.length === 0
                            compact: true
                            art: "empty"
                            title: qsTr("Nothing in this album yet.")
                        }
                    }
                }
                PullRefresh {
                    anchors.fill: parent
                    flickable: list
                    refreshing: album.refreshing
                    onRefreshRequested: album.refresh()
                }
            }
        }
    }
}
