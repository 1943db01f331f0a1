import QtQuick
import Quorvel

// The file that goes with the next message, over the composer: a PDF's name
// or "Photo" with its picture, and its size.
ChatStrip {
    id: root

    required property ChatRoomController room

    objectName: "chat-pending-file"
    icon: room.pendingIsPdf ? "picture_as_pdf" : "photo"
    title: room.pendingName
    subtitle: room.pendingSize
    thumbnail: room.pendingThumbnail
    closeName: qsTr("Remove attachment")
    onClosed: room.clearPendingFile()
}
