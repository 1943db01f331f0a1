import QtQuick
import QtQuick.Controls
import Quorvel

// The room's chat beside the class video: the header row first, then the
// messages and the field to write in.
Rectangle {
    id: root

    property LiveRoomController controller
    property bool dark: false
    property Component header: null

    color: root.dark ? "transparent" : "white"

    Column {
        width: parent.width
        Loader {
            width: parent.width
            sourceComponent: root.header
        }
        TextField {
            objectName: "live-chat-field"
            width: parent.width
            Accessible.name: qsTr("Message")
        }
    }
}
