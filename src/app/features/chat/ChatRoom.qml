import QtQuick
import Quorvel

// The room of one chat over its wallpaper: the header bar (the search bar
// while searching), a group's pinned message, the messages and the bottom
// (composer, request or why the student cannot write). While the chat loads,
// a plain header over three grey blocks; when it could not load, the error
// with its retry. It puts the room's questions to the student and opens chat
// info and the media. `desk`: the desktop's room pane, whose header has no
// back.
Item {
    id: root

    required property string chatId
    property bool desk: false
    readonly property alias room: controller
    // Leaving a group asks to close the room more than once; it closes once.
    property bool leaving: false

    // Back in the header.
    signal backRequested
    // The student left the group: the room closes.
    signal groupLeft

    objectName: "chatRoomView"

    ChatRoomController {
        id: controller
        objectName: "chatRoom"
        chatId: root.chatId
        onAsked: (ticket, question) => questions.ask(ticket, question)
        onInfoRequested: tab => root.openPage("info", tab)
        onMediaRequested: root.openPage("media", 0)
        onCloseRequested: {
            if (root.leaving)
                return;
            root.leaving = true;
            root.groupLeft();
        }
    }

    // Chat info ("info" on `tab`) or the media ("media") over the whole
    // window; the page goes when it closes, and closes with the room.
    function openPage(page, tab) {
        const host = root.Window.contentItem ? root.Window.contentItem : root;
        const shown = chatPage.createObject(host, {
            page: page,
            tab: tab
        });
        if (!shown)
            return;
        shown.done.connect(() => shown.destroy());
        shown.open();
    }

    Component {
        id: chatPage
        ChatPagePopup {
            room: controller
        }
    }

    ChatQuestions {
        id: questions
        room: controller
    }

    ChatWallpaper {
        anchors.fill: parent

        Loader {
            anchors.fill: parent
            sourceComponent: controller.loaded ? loaded : controller.failed ? failed : loading
        }
    }

    Component {
        id: loading
        Item {
            objectName: "loading"

            ChatRoomBar {
                id: plainBar
                width: parent.width
                room: controller
                desk: root.desk
                plain: true
                onBackRequested: root.backRequested()
            }
            Skeleton {
                anchors.top: plainBar.bottom
                width: parent.width
                heights: [60, 60, 60]
            }
        }
    }

    Component {
        id: failed
        Item {
            ChatRoomBar {
                id: failedBar
                width: parent.width
                room: controller
                desk: root.desk
                plain: true
                onBackRequested: root.backRequested()
            }
            ErrorView {
                objectName: "chat-room-error"
                anchors.top: failedBar.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                error: controller.error
                retryable: true
                router: StudentApp.router
                onRetry: controller.retry()
            }
        }
    }

    Component {
        id: loaded
        Item {
            // The header is transparent: the messages scroll under it.
            ChatRoomList {
                id: messages
                anchors.top: pinned.shown ? pinned.bottom : parent.top
                anchors.bottom: bottom.top
                width: parent.width
                room: controller
                topInset: pinned.shown ? 0 : header.height
            }
            ChatPinnedBar {
                id: pinned
                readonly property bool shown: visible && height > 0
                y: header.height
                width: parent.width
                room: controller
            }
            Loader {
                id: header
                width: parent.width
                height: implicitHeight > 0 ? implicitHeight : 64
                sourceComponent: controller.searching ? searchBar : roomBar
            }
            ChatRoomBottom {
                id: bottom
                anchors.bottom: parent.bottom
                width: parent.width
                room: controller
            }
        }
    }

    Component {
        id: roomBar
        ChatRoomBar {
            room: controller
            desk: root.desk
            onBackRequested: root.backRequested()
        }
    }
    Component {
        id: searchBar
        ChatSearchBar {
            room: controller
        }
    }
}
