import QtQuick
import Quorvel

// Chat photos full screen: `imageUrl` alone, or one page per address of
// `imageUrls` (two or more) opening at `startIndex`; each photo fitted whole
// and zoomable. Opened over a window by `Dialogs.openChatPhotos`.
PhotoViewerScreen {
    id: root

    // Full addresses.
    property string imageUrl
    property var imageUrls: []
    property int startIndex: 0

    photos: ChatLook.photoPages(imageUrl, imageUrls)
    initialIndex: ChatLook.photoStart(imageUrls, startIndex)
}
