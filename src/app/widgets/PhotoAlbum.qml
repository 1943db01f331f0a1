import QtQuick
import Quorvel

// A run of four or more photos of one sender as one 2 × 2 grid of the first
// four; from five photos the fourth tile is darkened and counts the rest
// ("+2" for five). A tap on a tile asks to open the photos at its index
// (`open`); right click, the Menu key or Shift+F10 on a focused tile, or a
// long press ask for that tile's message's menu (`menuRequested`).
ChatBubbleRow {
    id: root

    // chatMessage values, oldest first: photo-only, one sender.
    required property var messages
    property bool showName: false
    property bool showTicks: false
    signal open(int index)
    signal menuRequested(int index)

    readonly property chatMessage first: messages[0]
    readonly property chatMessage last: messages[messages.length - 1]
    readonly property int count: messages.length
    readonly property bool named: showName && !first.mine && firstInRun

    objectName: "chat-album-" + first.id
    mine: first.mine

    Item {
        width: grid.width + 6
        height: column.height + 6

        CardShadow {
            anchors.fill: parent
            radius: 12
            strength: 0.4
        }
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: root.first.mine ? ChatLook.mineFill : ChatLook.otherFill
        }
        Column {
            id: column
            x: 3
            y: 3

            QvText {
                objectName: "chat-album-name-" + root.first.id
                visible: root.named
                width: grid.width
                leftPadding: 6
                topPadding: 3
                bottomPadding: 2
                text: root.first.senderName
                textStyle: Qv.LabelLarge
                fontWeight: 700
                color: ChatLook.nameColor(root.first)
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
            Grid {
                id: grid
                columns: 2
                spacing: 3

                Repeater {
                    model: Math.min(4, root.count)

                    ChatPhoto {
                        id: tile
                        required property int index
                        readonly property chatMessage message: root.messages[index]
                        readonly property bool counted: index === 3 && root.count > 4
                        objectName: "chat-photo-" + message.id
                        width: 122
                        height: 122
                        radius: 8
                        path: message.url
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTr("Photo %1 of %2").arg(index + 1).arg(root.count)
                        Keys.onReturnPressed: root.open(index)
                        Keys.onSpacePressed: root.open(index)
                        Keys.onPressed: event => {
                            if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
                                root.menuRequested(tile.index);
                                event.accepted = true;
                            }
                        }

                        TapHandler {
                            acceptedButtons: Qt.LeftButton | Qt.RightButton
                            onLongPressed: root.menuRequested(tile.index)
                            onTapped: (point, button) => {
                                if (button === Qt.RightButton)
                                    root.menuRequested(tile.index);
                                else
                                    root.open(tile.index);
                            }
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 8
                            visible: tile.counted
                            color: Qt.rgba(0, 0, 0, 0.45)

                            QvText {
                                objectName: "chat-album-more-" + root.first.id
                                anchors.centerIn: parent
                                text: "+" + (root.count - 3)
                                fontSize: 30
                                fontWeight: 600
                                color: "white"
                                wrapMode: Text.NoWrap
                            }
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 8
                            color: "transparent"
                            border.width: tile.activeFocus ? 2 : 0
                            border.color: Qv.violet
                        }
                        MessageMeta {
                            visible: tile.index === 3
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.rightMargin: 6
                            anchors.bottomMargin: 4
                            message: root.last
                            showTicks: root.showTicks
                            onPhoto: true
                        }
                    }
                }
            }
        }
    }
}
