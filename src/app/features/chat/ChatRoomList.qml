import QtQuick
import QtQuick.Controls
import Quorvel

// The room's messages, newest at the bottom: "Load earlier messages" or the
// note on who reads the chat at the top, day pills, system lines, bubbles and
// albums with the senders' faces in groups, and the typing bubble at the
// newest end; a search shows its hits alone. The list keeps its place when an
// older page comes in and follows new messages while the student is at the
// newest end; away from it, a button goes back there. A right click or long
// press opens a message's menu; a swipe to the right answers a message.
Item {
    id: root

    required property ChatRoomController room
    // The height the header covers above the list.
    property real topInset: 0
    // The newest end is out of sight.
    readonly property bool away: list.fromNewest > 200

    // Opens the menu of the message `messageId`, when it offers anything.
    function openMenu(messageId) {
        const rows = root.room.messageMenuFor(messageId);
        if (rows.length > 0)
            sheet.openFor(messageId, rows);
    }

    // Opens the photos at `paths` (as the backend gave them) on page `index`.
    function openPhotos(paths, index) {
        const addresses = root.room.photoAddresses(paths);
        Dialogs.openChatPhotos(root, addresses[index], addresses, index);
    }

    ListView {
        id: list
        objectName: "chat-messages"

        readonly property real fromNewest: Math.max(0, originY + contentHeight + bottomMargin - height - contentY)
        readonly property real fromOldest: Math.max(0, contentY + topMargin - originY)

        anchors.fill: parent
        clip: true
        model: root.room.list
        verticalLayoutDirection: ListView.BottomToTop
        topMargin: root.topInset + 6
        bottomMargin: 8
        boundsBehavior: Flickable.StopAtBounds
        // Bubbles are measured as they come; a longer reach keeps the
        // scroll bar steady.
        cacheBuffer: 800
        activeFocusOnTab: false
        ScrollBar.vertical: ScrollBar {}

        onFromOldestChanged: scrolledLater.restart()
        onCountChanged: {
            if (!root.away)
                positionViewAtBeginning();
            scrolledLater.restart();
        }

        // Told after the move, outside the list's own layout: an older page
        // changes the rows.
        Timer {
            id: scrolledLater
            interval: 0
            onTriggered: root.room.scrolled(list.fromOldest)
        }

        // The typing bubble sits at the newest end, under the newest row.
        header: Item {
            width: list.width
            height: typing.visible ? typing.implicitHeight : 0

            TypingBubble {
                id: typing
                width: parent.width
                visible: root.room.typing && !root.room.searchActive
                beat: StudentApp.chatTyping.revision
                avatar: root.room.typerFace.shown ? typerFace : null
            }
        }

        delegate: Item {
            id: row

            required property string kind
            required property string key
            required property string text
            required property var message
            required property var messages
            required property var photoUrls
            required property bool firstInRun
            required property bool avatarSlot
            required property chatFace face
            required property bool showName
            required property bool showTicks
            required property bool canReply
            required property bool loading
            required property bool direct

            objectName: key
            width: ListView.view.width
            height: shown.implicitHeight

            Loader {
                id: shown
                width: parent.width
                sourceComponent: row.kind === "bubble" ? bubble : row.kind === "album" ? album : row.kind === "banner" ? banner : pill
            }

            Component {
                id: senderFace
                ChatFaceView {
                    face: row.face
                }
            }

            Component {
                id: pill
                Item {
                    readonly property real around: row.kind === "note" ? 24 : 6
                    implicitHeight: chip.height + 2 * around

                    ChatPill {
                        id: chip
                        objectName: row.kind === "earlier" ? "chat-older-pill" : ""
                        x: (parent.width - width) / 2
                        y: parent.around
                        width: Math.min(implicitWidth, parent.width - 32)
                        text: row.text
                        loading: row.loading
                        clickable: row.kind === "earlier" && !row.loading
                        onClicked: root.room.loadOlder()
                    }
                }
            }

            Component {
                id: banner
                RecordedBanner {
                    direct: row.direct
                }
            }

            Component {
                id: album
                PhotoAlbum {
                    messages: row.messages
                    showName: row.showName
                    showTicks: row.showTicks
                    firstInRun: row.firstInRun
                    avatarSlot: row.avatarSlot
                    avatar: row.face.shown ? senderFace : null
                    onOpen: index => root.openPhotos(row.photoUrls, index)
                    onMenuRequested: index => root.openMenu(row.messages[index].id)
                }
            }

            Component {
                id: bubble
                Item {
                    id: swipe
                    // How far the bubble has to be pulled to answer it.
                    readonly property real reach: 56
                    objectName: row.canReply ? "swipe-" + row.message.id : ""
                    implicitHeight: single.implicitHeight

                    Icon {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        visible: single.x > 8
                        opacity: Math.min(1, single.x / swipe.reach)
                        name: "reply_rounded"
                        size: 22
                        color: ChatLook.meta
                    }
                    MessageBubble {
                        id: single
                        width: parent.width
                        message: row.message
                        showName: row.showName
                        showTicks: row.showTicks
                        firstInRun: row.firstInRun
                        avatarSlot: row.avatarSlot
                        avatar: row.face.shown ? senderFace : null
                        onMenuRequested: root.openMenu(row.message.id)
                        onOpenPhoto: address => Dialogs.openChatPhotos(root, address, [], 0)

                        Behavior on x {
                            enabled: !pull.active
                            NumberAnimation {
                                duration: 180
                                easing.type: Easing.OutCubic
                            }
                        }
                    }
                    // Only toward the end; let go past the reach, it answers
                    // the message and springs back.
                    DragHandler {
                        id: pull
                        target: single
                        enabled: row.canReply
                        yAxis.enabled: false
                        xAxis.minimum: 0
                        xAxis.maximum: swipe.reach + 16
                        onActiveChanged: {
                            if (active)
                                return;
                            if (single.x >= swipe.reach)
                                root.room.setReplyTo(row.message.id);
                            single.x = 0;
                        }
                    }
                }
            }
        }
    }

    Component {
        id: typerFace
        ChatFaceView {
            face: root.room.typerFace
        }
    }

    RoundButton {
        id: jump
        objectName: "chat-jump-newest"
        visible: root.away
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 14
        width: 44
        height: 44
        Accessible.name: qsTr("Newest messages")
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Newest messages")
        ToolTip.delay: 500
        onClicked: list.positionViewAtBeginning()
        background: Item {
            CardShadow {
                anchors.fill: parent
                radius: 22
                strength: 0.6
            }
            Rectangle {
                anchors.fill: parent
                radius: 22
                color: "white"
                border.width: jump.visualFocus ? 2 : 0
                border.color: Qv.violet
            }
        }
        contentItem: Icon {
            name: "keyboard_double_arrow_down_rounded"
            size: 22
            color: Qv.ink
        }
    }

    ChatMessageSheet {
        id: sheet
        room: root.room
    }
}
