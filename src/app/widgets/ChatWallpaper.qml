import QtQuick
import Quorvel

// The chat room's ground: warm beige with faint study doodles, under the
// content placed in it.
Rectangle {
    id: root

    default property alias content: holder.data

    objectName: "chat-wallpaper"
    color: ChatLook.wallpaper
    clip: true

    ChatDoodles {
        anchors.fill: parent
    }
    Item {
        id: holder
        anchors.fill: parent
    }
}
