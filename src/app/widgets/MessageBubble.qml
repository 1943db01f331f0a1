import QtQuick
import Quorvel

// One chat message: a bubble with the sender's name, the quoted reply, the
// photo or file, the text and the meta line; a message of one emoji alone
// stands large without a bubble. The room decides the run and the avatar
// and passes them in. Right click, the Menu key or Shift+F10 on the focused
// bubble, or a long press ask for the message's menu (`menuRequested`); a
// tap on the photo asks to show it full screen (`openPhoto`).
ChatBubbleRow {
    id: root

    required property chatMessage message
    property bool showName: false
    property bool showTicks: false
    signal menuRequested
    signal openPhoto(url address)

    readonly property int emojiCount: ChatLook.emojiCount(message)
    readonly property string trimmedBody: message.body.trim()
    readonly property bool named: showName && !message.mine && firstInRun
    readonly property bool photoOnly: message.photoOnly
    readonly property bool hasPhoto: !message.deleted && message.hasAttachment && message.attachmentIsImage
    readonly property bool hasFile: !message.deleted && message.hasAttachment && !message.attachmentIsImage
    readonly property bool hasText: !message.deleted && trimmedBody !== ""
    readonly property real insetLeft: photoOnly ? 3 : 9
    readonly property real insetTop: photoOnly ? 3 : 6
    readonly property real insetRight: photoOnly ? 3 : 8
    readonly property real insetBottom: photoOnly ? 3 : 5
    readonly property real maxInner: Math.max(60, room - insetLeft - insetRight)

    objectName: "chat-message-" + message.id
    mine: message.mine

    FocusScope {
        id: face
        objectName: root.emojiCount === 1 ? "chat-emoji-" + root.message.id : "chat-bubble-" + root.message.id
        width: root.emojiCount === 1 ? emoji.width : bubble.width
        height: root.emojiCount === 1 ? emoji.height : bubble.height
        activeFocusOnTab: true
        Accessible.role: Accessible.ListItem
        Accessible.name: ChatLook.spokenText(root.message, Kit.language)
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
                root.menuRequested();
                event.accepted = true;
            }
        }

        TapHandler {
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onLongPressed: root.menuRequested()
            onTapped: (point, button) => {
                if (button === Qt.RightButton)
                    root.menuRequested();
            }
        }

        // One emoji alone: large, with the meta line in a small pill.
        Column {
            id: emoji
            visible: root.emojiCount === 1
            spacing: 2

            QvText {
                anchors.right: root.mine ? parent.right : undefined
                text: root.trimmedBody
                fontSize: 52
                lineHeight: 1.15
                wrapMode: Text.NoWrap
                Accessible.ignored: true
            }
            Rectangle {
                anchors.right: root.mine ? parent.right : undefined
                width: emojiMeta.width + 12
                height: emojiMeta.height + 4
                radius: 10
                color: Qt.rgba(1, 1, 1, 0.92)

                MessageMeta {
                    id: emojiMeta
                    anchors.centerIn: parent
                    message: root.message
                    showTicks: root.showTicks
                }
            }
        }

        Item {
            id: bubble
            visible: root.emojiCount !== 1
            width: column.width + root.insetLeft + root.insetRight
            height: column.height + root.insetTop + root.insetBottom

            CardShadow {
                anchors.fill: parent
                radius: 12
                strength: 0.4
            }
            Rectangle {
                id: fill
                anchors.fill: parent
                radius: 12
                color: root.message.mine ? ChatLook.mineFill : ChatLook.otherFill
                border.width: face.activeFocus ? 2 : 0
                border.color: Qv.violet

                Behavior on color {
                    ColorAnimation { duration: 250 }
                }
            }
            // The first bubble of a run points at its sender: a sharper top
            // corner on the sender's side.
            Rectangle {
                visible: root.firstInRun
                x: root.message.mine ? parent.width - width : 0
                width: 12
                height: 12
                radius: 3
                color: fill.color
            }

            Column {
                id: column
                x: root.insetLeft
                y: root.insetTop
                width: Math.min(root.maxInner, Math.max(nameLine.visible ? nameLine.implicitWidth + nameLine.leftPadding : 0, quote.visible ? quote.implicitWidth : 0, deleted.visible ? deleted.width : 0, photo.visible ? photo.width : 0, chip.visible ? chip.implicitWidth : 0, textBlock.visible ? textBlock.blockWidth + textBlock.x : 0, fileMeta.visible ? fileMeta.width : 0))
                spacing: 0

                QvText {
                    id: nameLine
                    objectName: "chat-name-" + root.message.id
                    visible: root.named
                    width: parent.width
                    leftPadding: root.photoOnly ? 6 : 0
                    topPadding: root.photoOnly ? 3 : 0
                    bottomPadding: 2
                    text: root.message.senderName
                    textStyle: Qv.LabelLarge
                    fontWeight: 700
                    color: ChatLook.nameColor(root.message)
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
                Item {
                    visible: quote.visible
                    width: parent.width
                    height: quote.height + 5

                    MessageQuote {
                        id: quote
                        visible: root.message.hasReply
                        width: parent.width
                        message: root.message
                    }
                }
                Row {
                    id: deleted
                    objectName: "chat-deleted-" + root.message.id
                    visible: root.message.deleted
                    spacing: 5

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "block_rounded"
                        size: 15
                        color: ChatLook.meta
                    }
                    Text {
                        readonly property font bodyFont: Qv.fontWith(Qv.BodyMedium, 0, 0, NaN)
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("This message was deleted")
                        font.family: bodyFont.family
                        font.pixelSize: bodyFont.pixelSize
                        font.italic: true
                        color: ChatLook.meta
                        textFormat: Text.PlainText
                        Accessible.ignored: true
                    }
                    MessageMeta {
                        anchors.verticalCenter: parent.verticalCenter
                        message: root.message
                        showTicks: root.showTicks
                    }
                }
                ChatPhoto {
                    id: photo
                    objectName: "chat-photo-" + root.message.id
                    visible: root.hasPhoto
                    readonly property size box: ChatLook.photoBox(naturalSize.width, naturalSize.height)
                    width: Math.min(box.width, root.maxInner)
                    height: box.height
                    path: root.hasPhoto ? root.message.url : ""
                    activeFocusOnTab: visible
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Photo")
                    Keys.onReturnPressed: root.openPhoto(photo.address)
                    Keys.onSpacePressed: root.openPhoto(photo.address)

                    TapHandler {
                        onTapped: root.openPhoto(photo.address)
                    }
                    MessageMeta {
                        visible: root.photoOnly
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.rightMargin: 7
                        anchors.bottomMargin: 5
                        message: root.message
                        showTicks: root.showTicks
                        onPhoto: true
                    }
                }
                ChatFileChip {
                    id: chip
                    visible: root.hasFile
                    width: parent.width
                    message: root.message
                }
                MessageMeta {
                    id: fileMeta
                    visible: root.hasFile && !root.hasText
                    anchors.right: parent.right
                    topPadding: 3
                    message: root.message
                    showTicks: root.showTicks
                }
                // The text with the meta line after its last line when it
                // fits there, else on a line of its own at the end.
                Item {
                    id: textBlock
                    visible: root.hasText
                    readonly property real inset: root.hasPhoto ? 4 : 0
                    readonly property real above: root.message.hasAttachment ? 5 : 0
                    readonly property real room: root.maxInner - inset
                    readonly property real textWidth: Math.min(natural.implicitWidth, room)
                    property real lastLine: 0
                    readonly property bool metaBeside: lastLine + 8 + textMeta.width <= room
                    readonly property real blockWidth: metaBeside ? Math.max(textWidth, lastLine + 8 + textMeta.width) : Math.max(textWidth, textMeta.width)
                    x: inset
                    width: blockWidth
                    height: above + body.height + (metaBeside ? 0 : textMeta.height)

                    // The text's unwrapped width, measured apart: the shown
                        // text's own changes as it wraps to the width it gets.
                    QvText {
                        id: natural
                        visible: false
                        text: body.text
                        textStyle: body.textStyle
                        fontSize: body.fontSize
                        fontWeight: body.fontWeight
                        wrapMode: Text.NoWrap
                        Accessible.ignored: true
                    }
                    QvText {
                        id: body
                        objectName: "chat-text-" + root.message.id
                        y: textBlock.above
                        width: textBlock.textWidth
                        text: root.trimmedBody
                        textStyle: Qv.BodyLarge
                        fontSize: root.emojiCount >= 2 ? 34 : 15.5
                        fontWeight: 400
                        lineHeight: root.emojiCount >= 2 ? 1.2 : 1.3
                        wrapMode: Text.Wrap
                        Accessible.ignored: true
                        onLineLaidOut: line => textBlock.lastLine = line.implicitWidth
                    }
                    MessageMeta {
                        id: textMeta
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        message: root.message
                        showTicks: root.showTicks
                    }
                }
            }
        }
    }
}
