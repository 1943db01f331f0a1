import QtQuick
import QtQuick.Controls
import Quorvel

// The coaching's albums as a grid of cards in the backend's order: four
// columns in a wide window, two otherwise. A pull asks for them again.
PageScaffold {
    id: root

    readonly property alias controller: gallery
    readonly property int columns: Adaptive.isWide ? 4 : 2

    objectName: "galleryScreen"
    title: qsTr("Gallery")

    GalleryController {
        id: gallery
        language: Kit.language
    }

    AsyncView {
        anchors.fill: parent
        query: gallery
        heights: [180, 180]
        router: root.router
        emptyView: Component {
            Item {
                Flickable {
                    id: emptyList
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: Math.max(height + 1, empty.y + empty.height + 40)
                    boundsBehavior: Flickable.DragOverBounds

                    EmptyState {
                        id: empty
                        objectName: "gallery-empty"
                        y: 60
                        width: parent.width
                        art: "trophy"
                        title: qsTr("No albums yet")
                        body: qsTr("Photos and videos of your coaching's achievements will show here.")
                    }
                }
                PullRefresh {
                    anchors.fill: parent
                    flickable: emptyList
                    refreshing: gallery.refreshing
                    onRefreshRequested: gallery.refresh()
                }
            }
        }
        delegate: Component {
            Item {
                Flickable {
                    id: list
                    objectName: "gallery-albums"
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: grid.height + 40
                    clip: true
                    boundsBehavior: Flickable.DragOverBounds
                    ScrollBar.vertical: ScrollBar {}

                    Grid {
                        id: grid

                        readonly property real tileWidth: (list.width - 40 - (columns - 1) * spacing) / columns

                        x: 20
                        y: 12
                        columns: root.columns
                        spacing: 14

                        Repeater {
                            model: gallery.albums
                            delegate: Item {
                                id: cell
                                required property galleryAlbumRow modelData
                                required property int index

                                width: grid.tileWidth
                                height: grid.tileWidth / 0.86

                                Entrance {
                                    anchors.fill: parent
                                    index: Math.min(cell.index, 6)
                                    offset: 18

                                    AlbumCard {
                                        album: cell.modelData
                                        onOpen: route => gallery.open(route)
                                    }
                                }
                            }
                        }
                    }
                }
                PullRefresh {
                    anchors.fill: parent
                    flickable: list
                    refreshing: gallery.refreshing
                    onRefreshRequested: gallery.refresh()
                }
            }
        }
    }
}
