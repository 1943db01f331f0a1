import QtQuick
import QtQuick.Controls
import Quorvel

// The chats list: the title with the new-chat button, the search, the four
// filters (Unread with its count), then the doubts row, the requests and the
// other chats newest first, or why there are none. Pull to refresh asks the
// chats and the settings again.
PageScaffold {
    id: root

    property bool inPane: false
    property string chosenId
    readonly property alias controller: chats

    objectName: "chatsList"
    title: ""
    backTo: "/"
    barShown: !inPane
    color: inPane ? "white" : Qv.canvas

    ChatsController {
        id: chats
        language: Kit.language
        chosenId: root.chosenId
        onFailed: error => Kit.showMessage(Kit.errorText(error, Kit.language))
    }

    // One column, so that the rows follow the sections above them however
    // those grow.
    Flickable {
        id: list
        objectName: "chats-rows"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: listHead.height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: listHead
            width: list.width

            Item {
                width: parent.width
                height: 64
                QvText {
                    objectName: "chats-title"
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Chats")
                    fontSize: root.inPane ? 26 : 32
                    fontWeight: Font.ExtraBold
                    wrapMode: Text.NoWrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                RoundButton {
                    objectName: "chat-new"
                    visible: chats.newChatShown
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 42
                    height: 42
                    Accessible.name: qsTr("New chat")
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("New chat")
                    ToolTip.delay: 500
                    onClicked: chats.newChat()
                    background: Rectangle {
                        radius: 21
                        color: ChatsLook.accent
                        border.width: parent.activeFocus ? 2 : 0
                        border.color: Qv.violet
                    }
                    contentItem: Icon {
                        name: "add"
                        size: 24
                        color: "white"
                    }
                }
            }
            QvTextField {
                id: searchField
                objectName: "chats-search"
                x: 16
                width: parent.width - 32
                label: qsTr("Search chats")
                leftPadding: 40
                rightPadding: 40
                inputMethodHints: Qt.ImhNoPredictiveText
                onTextChanged: chats.search = text
                Icon {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    name: "search"
                    size: 20
                    color: ChatsLook.secondary
                }
                ToolButton {
                    objectName: "chats-search-clear"
                    visible: searchField.text !== ""
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: qsTr("Clear search")
                    contentItem: Icon {
                        name: "close"
                        size: 18
                        color: ChatsLook.secondary
                    }
                    onClicked: searchField.clear()
                }
            }
            Item {
                width: 1
                height: 12
            }
            Flickable {
                x: 16
                width: parent.width - 32
                height: chips.height
                contentWidth: chips.width
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Row {
                    id: chips
                    spacing: 8
                    Repeater {
                        model: [{
                                "name": "all",
                                "label": qsTr("All")
                            }, {
                                "name": "unread",
                                "label": qsTr("Unread")
                            }, {
                                "name": "groups",
                                "label": qsTr("Groups")
                            }, {
                                "name": "doubts",
                                "label": qsTr("Doubts")
                            }]
                        delegate: ChatFilterChip {
                            required property var modelData
                            objectName: "chats-filter-" + modelData.name
                            label: modelData.label
                            selected: chats.filter === modelData.name
                            count: modelData.name === "unread" ? chats.unreadCount : 0
                            onTapped: chats.filter = modelData.name
                        }
                    }
                }
            }
            Item {
                width: 1
                height: 8
            }

            // Loading, or the chats failed.
            Skeleton {
                objectName: "chats-loading"
                x: 16
                width: parent.width - 32
                visible: !chats.chatsLoaded && !chats.chatsError.failed
                heights: [72, 72, 72, 72]
            }
            ErrorView {
                objectName: "chats-error"
                width: parent.width
                height: implicitHeight
                visible: !chats.chatsLoaded && chats.chatsError.failed
                error: chats.chatsError
                retryable: true
                router: root.router
                onRetry: chats.retry()
            }

            Repeater {
                model: chats.chatsLoaded ? chats.doubt : null
                delegate: ChatRow {
                    width: parent ? parent.width : 0
                    key: "chat-doubts"
                    chosen: chatId !== "" && chatId === chats.chosenId
                    onTapped: chats.openDoubts()
                }
            }
            SectionHeader {
                visible: chats.chatsLoaded && chats.requests.count > 0
                width: parent.width
                leftPadding: 16
                rightPadding: 16
                topPadding: 14
                bottomPadding: 8
                title: qsTr("Requests")
            }
            Repeater {
                model: chats.chatsLoaded ? chats.requests : null
                delegate: Item {
                    id: requestSlot
                    required property string chatId
                    required property string kind
                    required property string title
                    required property string photoUrl
                    required property string course
                    required property string time
                    required property string reason
                    required property bool busy
                    width: parent ? parent.width : 0
                    height: card.implicitHeight + 10
                    ChatRequestCard {
                        id: card
                        x: 16
                        width: parent.width - 32
                        chatId: requestSlot.chatId
                        kind: requestSlot.kind
                        title: requestSlot.title
                        photoUrl: requestSlot.photoUrl
                        course: requestSlot.course
                        time: requestSlot.time
                        reason: requestSlot.reason
                        busy: requestSlot.busy
                        onAnswered: accept => chats.answer(chatId, accept)
                    }
                }
            }

            Repeater {
                model: chats.chatsLoaded ? chats.rows : null
                delegate: Entrance {
                    id: entry
                    required property string chatId
                    required property string kind
                    required property string title
                    required property string photoUrl
                    required property string line
                    required property bool typing
                    required property string time
                    required property int unread
                    required property string badge
                    required property bool muted
                    required property bool pinned
                    required property bool online
                    required property string ticks
                    required property string attachment
                    required property string pill
                    required property string pillTone
                    required property bool busy
                    width: listHead.width
                    offset: 18
                    ChatRow {
                        width: entry.width
                        chatId: entry.chatId
                        kind: entry.kind
                        title: entry.title
                        photoUrl: entry.photoUrl
                        line: entry.line
                        typing: entry.typing
                        time: entry.time
                        unread: entry.unread
                        badge: entry.badge
                        muted: entry.muted
                        pinned: entry.pinned
                        online: entry.online
                        ticks: entry.ticks
                        attachment: entry.attachment
                        pill: entry.pill
                        pillTone: entry.pillTone
                        busy: entry.busy
                        chosen: entry.chatId === chats.chosenId
                        onTapped: chats.openChat(entry.chatId)
                    }
                }
            }

            Column {
                width: listHead.width
                visible: chats.chatsLoaded

                EmptyState {
                    objectName: "chats-empty"
                    visible: chats.closing === "noChats"
                    width: parent.width
                    compact: true
                    art: "empty"
                    title: qsTr("No chats yet")
                    body: qsTr("Ask your doubts above, or start a chat with a classmate.")
                }
                QvText {
                    objectName: "chats-none"
                    visible: chats.closing === "noMatch" || chats.closing === "nothingHere"
                    x: 16
                    width: parent.width - 32
                    topPadding: 24
                    bottomPadding: 24
                    horizontalAlignment: Text.AlignHCenter
                    text: chats.closing === "noMatch" ? qsTr("No chats match your search.") : qsTr("Nothing here yet.")
                    color: ChatsLook.secondary
                }
                Item {
                    width: 1
                    height: 24
                }
            }
        }
    }

    PullRefresh {
        anchors.fill: list
        flickable: list
        refreshing: pulled && chats.chatsLoading
        property bool pulled: false
        onRefreshRequested: {
            pulled = true;
            chats.refresh();
        }
    }
}
