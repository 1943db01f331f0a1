import QtQuick
import Quorvel

// The message a bubble answers: a bar and the replied sender's name in the
// sender's colour, and up to two lines of what they wrote.
Rectangle {
    id: root

    required property chatMessage message
    readonly property color senderColour: ChatLook.quoteColor(message.replySenderName)

    objectName: "chat-quote-" + message.id
    implicitWidth: Math.max(name.implicitWidth, line.implicitWidth) + 4 + 16
    implicitHeight: column.implicitHeight + 12
    radius: 7
    color: Qt.rgba(0, 0, 0, message.mine ? 0.06 : 0.045)
    clip: true

    Rectangle {
        width: 4
        height: parent.height
        color: root.senderColour
    }
    Column {
        id: column
        x: 12
        y: 6
        width: root.width - 20
        spacing: 1

        QvText {
            id: name
            width: parent.width
            text: root.message.replySenderName
            textStyle: Qv.LabelLarge
            fontWeight: 700
            color: root.senderColour
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
        }
        QvText {
            id: line
            objectName: "chat-quote-text-" + root.message.id
            width: parent.width
            text: ChatLook.quoteText(root.message, Kit.language)
            textStyle: Qv.BodySmall
            color: ChatLook.meta
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
