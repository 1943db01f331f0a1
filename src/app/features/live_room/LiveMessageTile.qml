import QtQuick
import Quorvel

// One message of the room's chat.
Rectangle {
    id: root

    property liveMessage message
    property bool dark: false
    property bool padded: true

    implicitHeight: text.implicitHeight + (root.padded ? 16 : 8)
    color: "transparent"

    QvText {
        id: text
        x: root.padded ? 8 : 4
        y: root.padded ? 8 : 4
        width: root.width - 2 * x
        text: root.message.name + ": " + root.message.text
        color: root.dark ? "white" : Qv.ink
        wrapMode: Text.Wrap
    }
}
