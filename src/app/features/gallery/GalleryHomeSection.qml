import QtQuick
import Quorvel

// "Our achievements" on the Today tab: the coaching's albums in a horizontal
// strip, with "See all" opening the gallery. Nothing while there is no album
// (also before the list first loads); a failed reload keeps the last list.
Column {
    id: root

    objectName: "home-gallery"
    visible: gallery.albums.length > 0

    GalleryController {
        id: gallery
        language: Kit.language
    }

    SectionHeader {
        width: root.width
        leftPadding: 20
        rightPadding: 20
        topPadding: 28
        bottomPadding: 12
        title: qsTr("Our achievements")
        actionLabel: qsTr("See all")
        actionKey: "see-all-gallery"
        onActionTapped: gallery.open("/gallery")
        Accessible.role: Accessible.Heading
        Accessible.name: title
    }
    ListView {
        objectName: "gallery-strip"
        width: root.width
        height: 176
        orientation: ListView.Horizontal
        spacing: 14
        leftMargin: 20
        rightMargin: 20
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: gallery.albums
        delegate: Item {
            id: cell
            required property galleryAlbumRow modelData
            required property int index

            width: 200
            height: 176

            Entrance {
                anchors.fill: parent
                index: cell.index
                offset: 18

                AlbumCard {
                    album: cell.modelData
                    onOpen: route => gallery.open(route)
                }
            }
        }
    }
}
