import QtQuick
import QtQuick.Controls
import Quorvel

// The live-class page once joined: the class video, the page header, the
// class details, the room's chat and the talk overlay. One column on an
// upright window, video and side panel in a row on a wide or landscape one,
// and full screen: the video on a black page with the chat sliding in from
// the right and new messages floating over the video when the student chose
// so. The video item is the screen's one player: it moves between the
// arrangements and is never made again. Escape leaves full screen, F
// toggles it (except in a text field, where it is a letter).
FocusScope {
    id: root

    property LiveRoomController controller
    property string stage
    property bool onAir: false
    // Built by the screen and placed here.
    property Item header: null
    property Item video: null
    property Item details: null

    readonly property alias layoutState: layout
    readonly property bool fullScreen: layout.fullScreen
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property real windowHeight: Window.height > 0 ? Window.height : height
    readonly property int arrangement: layout.arrangement
    readonly property bool isFull: arrangement === LiveRoomLayoutState.Full
    readonly property bool isPlain: arrangement === LiveRoomLayoutState.Plain
    readonly property bool isRow: arrangement === LiveRoomLayoutState.Row
    readonly property real gap: 12
    readonly property real panelWidth: root.isRow ? layout.sidePanelWidth : width - 2 * gap
    readonly property real headerHeight: root.header && !root.isFull ? root.header.implicitHeight : 0
    // The column beside the panel in a row, else the page less its margins.
    readonly property real mainWidth: root.isRow ? width - panelWidth - 3 * gap : width - 2 * gap
    // 16:9 within the main column: the whole height beside the panel, at
    // most 60 % of it above the panel or the details.
    readonly property real videoHeight: Math.max(0, Math.min(mainWidth * 9 / 16,
        root.isRow ? height - headerHeight - 2 * gap : (height - headerHeight) * 0.6))
    property int windowState: Window.Windowed

    function syncRoom() {
        if (root.controller)
            root.controller.sync(root.onAir, root.stage);
    }
    function place() {
        if (root.header) {
            root.header.parent = headerSlot;
            root.header.anchors.fill = headerSlot;
        }
        if (root.video) {
            root.video.parent = videoSlot;
            root.video.anchors.fill = videoSlot;
        }
        if (root.details) {
            root.details.parent = detailsSlot;
            root.details.anchors.fill = detailsSlot;
        }
    }
    // The window follows full screen; it goes back to how it was on leaving.
    function systemFull(on) {
        const window = root.Window.window;
        if (!window)
            return;
        if (on) {
            root.windowState = window.visibility;
            window.showFullScreen();
        } else if (window.visibility === Window.FullScreen) {
            window.visibility = root.windowState;
        }
    }

    objectName: "live-room"
    focus: true
    onHeaderChanged: place()
    onVideoChanged: place()
    onDetailsChanged: place()
    onOnAirChanged: syncSoon.restart()
    onStageChanged: syncSoon.restart()
    onControllerChanged: syncSoon.restart()
    onFullScreenChanged: root.systemFull(root.fullScreen)
    Component.onCompleted: {
        place();
        syncSoon.restart();
        root.forceActiveFocus();
    }
    Component.onDestruction: {
        if (root.fullScreen)
            root.systemFull(false);
    }
    Keys.onPressed: event => {
        event.accepted = layout.key(event.key, layout.editsText(root.Window.activeFocusItem));
    }

    // The room hears of the stage and the on-air flag once the frame that
    // shows them is done.
    Timer {
        id: syncSoon
        interval: 0
        onTriggered: root.syncRoom()
    }
    LiveRoomLayoutState {
        id: layout
        controller: root.controller
        windowWidth: root.windowWidth
        windowHeight: root.windowHeight
        wide: root.Adaptive.isWide
    }

    Rectangle {
        anchors.fill: parent
        visible: root.isFull
        color: "black"
    }
    Item {
        id: headerSlot
        x: root.gap
        width: root.mainWidth
        height: root.headerHeight
        visible: !root.isFull
    }
    Item {
        id: videoSlot
        objectName: "live-video"
        z: 1
        width: root.isFull ? Math.min(root.width, root.height * 16 / 9) : root.videoHeight * 16 / 9
        height: root.isFull ? width * 9 / 16 : root.videoHeight
        x: root.isFull ? (root.width - width) / 2 : root.gap + (root.mainWidth - width) / 2
        y: {
            if (root.isFull)
                return (root.height - height) / 2;
            if (root.isRow)
                return root.headerHeight + (root.height - root.headerHeight - height) / 2;
            return root.headerHeight;
        }
    }
    // The details of the plain column, or those shown in the panel.
    Item {
        id: detailsSlot
        // Over the panel, whose ground it sits on.
        z: 1
        x: root.isPlain ? root.gap : panel.x
        y: root.isPlain ? videoSlot.y + videoSlot.height + root.gap : panel.y + panelHeader.height
        width: root.isPlain ? root.mainWidth : panel.width
        height: root.isPlain ? root.height - y - root.gap : panel.height - panelHeader.height
        visible: root.isPlain || (!root.isFull && layout.detailsShown)
    }

    Component {
        id: panelHeaderRow
        Item {
            implicitHeight: 52
            width: parent ? parent.width : 0
            QvText {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: headerButtons.left
                anchors.verticalCenter: parent.verticalCenter
                text: layout.detailsShown ? qsTr("Class details") : qsTr("Live chat")
                textStyle: Qv.TitleSmall
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Row {
                id: headerButtons
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                GlassIcon {
                    objectName: "live-details-toggle"
                    iconName: layout.detailsShown ? "chat_bubble_outline_rounded" : "info_outline"
                    text: layout.detailsShown ? qsTr("Live chat") : qsTr("Class details")
                    onClicked: layout.toggleDetails()
                }
                FloatingMenu {}
                GlassIcon {
                    objectName: "live-fullscreen"
                    iconName: "fullscreen"
                    text: qsTr("Full screen")
                    onClicked: layout.setFull(true)
                }
            }
        }
    }

    // The panel beside or under the video: the chat, or the details under
    // the same header row.
    Rectangle {
        id: panel
        objectName: "live-side-panel"
        visible: !root.isFull && !root.isPlain
        x: root.isRow ? root.width - width - root.gap : root.gap
        y: root.isRow ? root.gap : videoSlot.y + videoSlot.height + root.gap
        width: root.panelWidth
        height: root.height - y - root.gap
        radius: 16
        color: "white"
        border.color: Qv.line

        Loader {
            id: panelHeader
            width: parent.width
            active: layout.detailsShown
            sourceComponent: panelHeaderRow
        }
        Loader {
            anchors.fill: parent
            active: panel.visible && !layout.detailsShown
            sourceComponent: LiveChatPanel {
                controller: root.controller
                dark: false
                header: panelHeaderRow
            }
        }
    }

    // Full screen: new messages over the video, the sliding chat and the
    // round buttons at the top right.
    Column {
        objectName: "live-floating"
        z: 2
        x: 12
        anchors.bottom: parent.bottom
        // Clear of the player's own control bar along the bottom.
        anchors.bottomMargin: 104
        width: layout.floatingWidth
        spacing: 6
        enabled: false
        visible: root.isFull && layout.floatingShown && !layout.chatOpen && root.controller !== null
                 && root.controller.messages.length > 0
        Repeater {
            id: floating
            readonly property var messages: root.controller ? root.controller.messages : []
            // The last two messages.
            model: Math.min(2, messages.length)
            Rectangle {
                id: floatBox
                required property int index
                readonly property liveMessage modelData: floating.messages[floating.messages.length - floating.count + index]
                width: parent.width
                height: tile.implicitHeight
                radius: 10
                color: Qt.rgba(0, 0, 0, 0.55)
                LiveMessageTile {
                    id: tile
                    width: floatBox.width
                    message: floatBox.modelData
                    dark: true
                    padded: false
                }
            }
        }
    }
    Rectangle {
        id: sideChat
        objectName: "live-full-chat"
        z: 3
        visible: root.isFull
        width: layout.fullChatWidth
        height: parent.height
        x: layout.chatOpen ? root.width - width : root.width + 8
        enabled: layout.chatOpen
        color: Qt.rgba(0, 0, 0, 0.62)
        Behavior on x {
            NumberAnimation {
                duration: 320
                easing.type: Easing.OutCubic
            }
        }

        LiveChatPanel {
            anchors.fill: parent
            controller: root.controller
            dark: true
            header: Component {
                Item {
                    implicitHeight: 52
                    width: parent ? parent.width : 0
                    QvText {
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Live chat")
                        textStyle: Qv.TitleSmall
                        color: "white"
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        FloatingMenu {
                            dark: true
                        }
                        GlassIcon {
                            objectName: "live-chat-close"
                            iconName: "close_rounded"
                            dark: true
                            text: qsTr("Close chat")
                            onClicked: layout.setChatOpen(false)
                        }
                    }
                }
            }
        }
    }
    Row {
        z: 4
        visible: root.isFull
        anchors.top: parent.top
        anchors.topMargin: 12
        anchors.right: layout.chatOpen ? sideChat.left : parent.right
        anchors.rightMargin: 12
        spacing: 10
        GlassIcon {
            objectName: "live-chat-open"
            visible: !layout.chatOpen
            iconName: "chat_bubble_outline_rounded"
            glass: true
            count: layout.unread
            text: qsTr("Open chat")
            onClicked: layout.setChatOpen(true)
        }
        GlassIcon {
            objectName: "live-fullscreen-exit"
            iconName: "fullscreen_exit"
            glass: true
            text: qsTr("Exit full screen")
            onClicked: layout.setFull(false)
        }
    }

    LiveTalkOverlay {
        anchors.fill: parent
        z: 10
        visible: !root.isPlain
        controller: root.controller
    }

    // A round icon button named by its tooltip: on black glass over the
    // video, with the unread count as a badge when there is one.
    component GlassIcon: AbstractButton {
        id: button

        property string iconName
        property bool glass: false
        property bool dark: false
        property int count: 0

        implicitWidth: 44
        implicitHeight: 44
        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: text
        ToolTip.visible: hovered
        ToolTip.text: text
        ToolTip.delay: 500

        background: Rectangle {
            radius: width / 2
            color: button.glass ? Qt.rgba(0, 0, 0, 0.5) : button.hovered ? Qv.pressedFill : "transparent"
            border.width: button.visualFocus ? 2 : 0
            border.color: button.glass || button.dark ? "white" : Qv.violet
        }
        contentItem: Item {
            Icon {
                anchors.centerIn: parent
                name: button.iconName
                size: 22
                color: button.glass || button.dark ? "white" : Qv.ink
            }
        }
        CountBadge {
            objectName: "live-chat-unread"
            visible: button.count > 0
            count: button.count
            x: parent.width - width + 4
            y: -4
        }
    }

    // The three-dot menu with the one choice: floating messages.
    component FloatingMenu: GlassIcon {
        id: menuButton

        objectName: "live-chat-menu"
        iconName: "more_vert"
        text: qsTr("Floating messages")
        onClicked: menu.open()

        Menu {
            id: menu
            y: menuButton.height

            MenuItem {
                id: choice
                objectName: "live-floating-toggle"
                readonly property bool on: layout.floating !== null && layout.floating.on
                width: 300
                checkable: true
                checked: choice.on
                text: qsTr("Floating messages")
                Accessible.name: text
                onTriggered: {
                    if (layout.floating)
                        layout.floating.choose(!choice.on);
                }
                contentItem: Column {
                    leftPadding: choice.indicator ? choice.indicator.width + 12 : 0
                    spacing: 2
                    QvText {
                        width: choice.availableWidth - parent.leftPadding
                        text: choice.text
                        textStyle: Qv.BodyLarge
                    }
                    QvText {
                        width: choice.availableWidth - parent.leftPadding
                        text: qsTr("In full screen with the chat closed, new messages float over the video")
                        textStyle: Qv.BodySmall
                        color: Qv.muted
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
