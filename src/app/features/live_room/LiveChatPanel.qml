import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// The chat column of a live class, beside the video (light) or over it in
// full screen (dark): the header handed in, the pinned message, the polls on
// show, the messages with a "New messages" chip, the status strip, the error
// line, the input row and the emoji grid. It posts, raises the hand and votes
// through the room's controller; all it keeps itself is view state.
Item {
    id: root

    property LiveRoomController controller
    property bool dark: false
    property Component header

    // The panel's own state.
    property bool doubtMode: false
    property bool emojiOpen: false
    property bool sending: false
    property string error: ""
    property bool away: false
    property int unread: 0
    property int handsPending: 0
    property var dismissed: []

    readonly property bool canWrite: !!controller && controller.canWrite
    readonly property bool inputShown: !!controller && controller.ready && controller.onAir
    readonly property int incoming: controller ? controller.incoming : 0
    property int incomingSeen: 0
    readonly property string noConnection: qsTr("No connection. Check your internet and try again.")

    implicitWidth: 320
    implicitHeight: 480

    // Messages of others that arrive while the student reads older ones.
    onIncomingChanged: {
        if (away && incomingSeen < incoming)
            unread += incoming - incomingSeen;
        incomingSeen = incoming;
    }
    onAwayChanged: if (!away) unread = 0

    function send() {
        const text = field.text.trim();
        if (text === "" || sending || !controller)
            return;
        sending = true;
        error = "";
        controller.sendMessage(text, doubtMode);
    }
    function setHand(raised) {
        handsPending += 1;
        controller.raiseHand(raised);
    }
    function toBottom() {
        unread = 0;
        if (!list.visible)
            return;
        scrollBack.from = list.contentY;
        scrollBack.to = list.originY + list.contentHeight - list.height;
        scrollBack.restart();
    }
    function addEmoji(emoji) {
        let start = field.selectionStart;
        let end = field.selectionEnd;
        if (start === end)
            start = end = field.cursorPosition;
        const before = field.text;
        const edited = LiveChatHelpers.insertEmoji(before, start, end, emoji);
        if (edited === "")
            return;
        field.text = edited;
        field.cursorPosition = LiveChatHelpers.caretAfterEmoji(before, start, end, emoji);
    }

    LiveChatViewModel {
        id: view
        controller: root.controller
        language: Kit.language
        dismissed: root.dismissed
    }

    Connections {
        target: root.controller
        function onActionFinished(action, subject, failed, reason) {
            if (action === "send" && root.sending) {
                root.sending = false;
                if (failed) {
                    root.error = reason !== "" ? reason : root.noConnection;
                } else {
                    field.clear();
                    root.doubtMode = false;
                    root.emojiOpen = false;
                    root.toBottom();
                }
            } else if (action === "hand" && root.handsPending > 0) {
                root.handsPending -= 1;
                if (failed)
                    root.error = reason !== "" ? reason : root.noConnection;
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Loader {
            Layout.fillWidth: true
            active: root.header !== null
            sourceComponent: root.header
        }

        // The pinned message.
        Rectangle {
            objectName: "live-pinned"
            Layout.fillWidth: true
            Layout.margins: 8
            visible: !!root.controller && root.controller.pinned !== undefined
            implicitHeight: pinnedColumn.implicitHeight + 16
            radius: 10
            color: root.dark ? Qt.rgba(1, 1, 1, 0.12) : LiveChatHelpers.pinned

            ColumnLayout {
                id: pinnedColumn
                x: 8
                y: 8
                width: parent.width - 16
                spacing: 4

                Row {
                    spacing: 4
                    Icon {
                        name: "push_pin"
                        size: 14
                        color: root.dark ? "white" : LiveChatHelpers.ink
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    QvText {
                        text: qsTr("Pinned")
                        textStyle: Qv.LabelSmall
                        fontWeight: Font.Bold
                        wrapMode: Text.NoWrap
                        color: root.dark ? "white" : LiveChatHelpers.ink
                    }
                }
                LiveMessageTile {
                    Layout.fillWidth: true
                    visible: !!root.controller && root.controller.pinned !== undefined
                    message: root.controller && root.controller.pinned !== undefined ? root.controller.pinned
                                                                                  : emptyMessage.value
                    dark: root.dark
                    padded: false
                }
            }
        }

        // The polls on show, scrolled on their own.
        ScrollView {
            id: pollArea
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(pollColumn.implicitHeight,
                                             LiveChatHelpers.pollRoom(root.height, root.Window.height))
            visible: view.polls.length > 0
            contentWidth: availableWidth
            clip: true
            ScrollBar.vertical.policy: ScrollBar.AlwaysOn

            Column {
                id: pollColumn
                width: pollArea.availableWidth
                spacing: 8
                padding: 8

                Repeater {
                    model: view.polls
                    delegate: LivePollCard {
                        required property livePoll modelData
                        objectName: "poll-" + modelData.id
                        width: pollColumn.width - 16
                        controller: root.controller
                        poll: modelData
                        dark: root.dark
                        dismissable: !modelData.open
                        onDismissed: root.dismissed = root.dismissed.concat([modelData.id])
                    }
                }
            }
        }

        // The main area.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                anchors.centerIn: parent
                visible: view.mainArea === "spinner"
                running: visible
            }

            Column {
                anchors.centerIn: parent
                width: parent.width - 32
                spacing: 8
                visible: view.mainArea === "failed"

                QvText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("The chat could not be loaded.")
                    color: root.dark ? "white" : Qv.ink
                }
                QvButton {
                    objectName: "live-chat-retry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    kind: "outlined"
                    text: qsTr("Try again")
                    onClicked: root.controller.retryRoom()
                }
            }

            QvText {
                objectName: "live-chat-empty"
                anchors.centerIn: parent
                width: parent.width - 32
                visible: view.mainArea === "list" && list.count === 0
                horizontalAlignment: Text.AlignHCenter
                text: root.controller && root.controller.waiting ? qsTr("The chat opens when the class goes live.")
                                                                 : qsTr("No messages yet. Say hello!")
                color: root.dark ? Qt.rgba(1, 1, 1, 0.7) : Qv.muted
            }

            ListView {
                id: list
                objectName: "live-chat-list"
                anchors.fill: parent
                visible: view.mainArea === "list" && count > 0
                clip: true
                verticalLayoutDirection: ListView.BottomToTop
                boundsBehavior: Flickable.StopAtBounds
                model: LiveChatModel {
                    controller: root.controller
                }
                // How far the list is from its newest end, read afresh on
                // every move rather than through bindings that may lag it.
                onContentYChanged: {
                    if (!visible)
                        return;
                    const offset = Math.max(0, originY + contentHeight - height - contentY);
                    const maxOffset = Math.max(0, contentHeight - height);
                    if (offset >= maxOffset - 80 && !scrollBack.running)
                        root.controller.loadOlder();
                    root.away = offset > 60;
                }
                // Stay with the newest message unless the student reads older ones.
                onCountChanged: if (!root.away) positionViewAtBeginning()

                delegate: Item {
                    id: row
                    required property liveMessage message
                    required property string messageId
                    objectName: "live-msg-" + messageId
                    width: ListView.view.width
                    implicitHeight: tile.implicitHeight

                    LiveMessageTile {
                        id: tile
                        width: parent.width
                        message: row.message
                        dark: root.dark
                    }
                }
                footer: Item {
                    width: ListView.view.width
                    height: root.controller && root.controller.loadingEarlier ? 30 : 0
                    BusyIndicator {
                        anchors.centerIn: parent
                        width: 18
                        height: 18
                        visible: parent.height > 0
                        running: visible
                    }
                }
                ScrollBar.vertical: ScrollBar {}

                NumberAnimation {
                    id: scrollBack
                    target: list
                    property: "contentY"
                    duration: 320
                    easing.type: Easing.OutCubic
                }
            }

            // Newer messages wait below.
            Rectangle {
                id: newChip
                objectName: "live-chat-new"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8
                visible: list.visible && root.away && root.unread > 0
                width: chipRow.implicitWidth + 20
                height: 30
                radius: 15
                color: LiveChatHelpers.violet
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("New messages")
                Accessible.onPressAction: root.toBottom()
                Keys.onReturnPressed: root.toBottom()
                Keys.onSpacePressed: root.toBottom()
                border.color: activeFocus ? "white" : "transparent"
                border.width: 2
                signal tapped
                onTapped: root.toBottom()

                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 4
                    Icon {
                        name: "arrow_downward"
                        size: 16
                        color: "white"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    QvText {
                        text: qsTr("New messages")
                        textStyle: Qv.LabelMedium
                        wrapMode: Text.NoWrap
                        color: "white"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                TapHandler {
                    onTapped: newChip.tapped()
                }
            }
        }

        // The status strip.
        Rectangle {
            objectName: "live-chat-status"
            Layout.fillWidth: true
            visible: view.status !== ""
            implicitHeight: statusText.implicitHeight + 12
            color: root.dark ? Qt.rgba(1, 1, 1, 0.08) : LiveChatHelpers.violetSoft

            QvText {
                id: statusText
                objectName: ({ notOnAir: "live-chat-not-on-air", ended: "live-chat-ended",
                               offline: "live-chat-offline", blocked: "live-chat-blocked",
                               chatOff: "live-chat-off", slow: "live-chat-slow" })[view.status] || ""
                anchors.centerIn: parent
                width: parent.width - 16
                horizontalAlignment: Text.AlignHCenter
                text: view.statusText
                textStyle: Qv.BodySmall
                color: root.dark ? "white" : LiveChatHelpers.violet
            }
        }

        // The last failed post or hand change.
        QvText {
            objectName: "live-chat-error"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 4
            visible: root.error !== ""
            text: root.error
            textStyle: Qv.BodySmall
            color: Qv.danger
        }

        // The input row.
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            visible: root.inputShown
            spacing: 6

            ToolButton {
                id: handButton
                objectName: "live-hand"
                text: "\u270B"
                checkable: false
                highlighted: !!root.controller && root.controller.handRaised
                Accessible.name: root.controller && root.controller.handRaised ? qsTr("Lower hand") : qsTr("Raise hand")
                ToolTip.visible: hovered
                ToolTip.text: Accessible.name
                ToolTip.delay: 500
                background: Rectangle {
                    radius: 8
                    color: handButton.highlighted ? Qt.rgba(LiveChatHelpers.amber.r, LiveChatHelpers.amber.g,
                                                        LiveChatHelpers.amber.b, 0.3) : "transparent"
                    border.width: handButton.activeFocus ? 2 : 0
                    border.color: LiveChatHelpers.violet
                }
                onClicked: root.setHand(!root.controller.handRaised)
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: fieldRow.implicitHeight + 4
                radius: 20
                color: root.dark ? Qt.rgba(1, 1, 1, 0.12) : "white"
                border.width: field.activeFocus ? Qv.focusedBorderWidth : Qv.controlBorderWidth
                border.color: field.activeFocus ? Qv.violet : Qv.controlBorderColor

                RowLayout {
                    id: fieldRow
                    anchors.fill: parent
                    anchors.margins: 2
                    spacing: 0

                    ToolButton {
                        objectName: "live-emoji"
                        enabled: root.canWrite
                        Accessible.name: qsTr("Emoji")
                        ToolTip.visible: hovered
                        ToolTip.text: Accessible.name
                        ToolTip.delay: 500
                        contentItem: Icon {
                            name: root.emojiOpen ? "keyboard" : "sentiment_satisfied"
                            size: 20
                            color: root.dark ? "white" : Qv.muted
                        }
                        onClicked: root.emojiOpen = !root.emojiOpen
                    }
                    TextArea {
                        id: field
                        objectName: "live-chat-input"
                        Layout.fillWidth: true
                        // One to three lines.
                        Layout.preferredHeight: Math.min(implicitHeight,
                                                         3 * fontMetrics.lineSpacing + topPadding + bottomPadding)
                        enabled: root.canWrite && !root.sending
                        placeholderText: root.doubtMode ? qsTr("Ask your doubt…") : qsTr("Say something…")
                        Accessible.name: placeholderText
                        wrapMode: TextArea.Wrap
                        font: Qv.font(Qv.BodyMedium)
                        color: root.dark ? "white" : Qv.ink
                        placeholderTextColor: root.dark ? Qt.rgba(1, 1, 1, 0.6) : Qv.muted
                        selectByMouse: true
                        background: null
                        // The chat limit counts characters as the reader sees them.
                        onTextChanged: {
                            const clipped = LiveChatHelpers.clip(text);
                            if (clipped !== text) {
                                text = clipped;
                                cursorPosition = length;
                            }
                            if (root.error !== "")
                                root.error = "";
                        }
                        Keys.onReturnPressed: event => {
                            if (event.modifiers & Qt.ShiftModifier) {
                                event.accepted = false;
                                return;
                            }
                            root.send();
                        }
                        Keys.onEnterPressed: root.send()

                        FontMetrics {
                            id: fontMetrics
                            font: field.font
                        }
                    }
                    ToolButton {
                        objectName: "live-doubt-toggle"
                        enabled: root.canWrite
                        checkable: true
                        checked: root.doubtMode
                        Accessible.name: qsTr("Ask as a doubt")
                        ToolTip.visible: hovered
                        ToolTip.text: Accessible.name
                        ToolTip.delay: 500
                        contentItem: Rectangle {
                            implicitWidth: 20
                            implicitHeight: 20
                            radius: 10
                            color: root.doubtMode ? LiveChatHelpers.amber : "transparent"
                            border.width: root.doubtMode ? 0 : 1.5
                            border.color: root.dark ? "white" : Qv.muted
                            QvText {
                                anchors.centerIn: parent
                                text: "?"
                                textStyle: Qv.LabelSmall
                                fontWeight: Font.Black
                                wrapMode: Text.NoWrap
                                color: root.doubtMode ? LiveChatHelpers.amberInk : root.dark ? "white" : Qv.muted
                                Accessible.ignored: true
                            }
                        }
                        onClicked: root.doubtMode = !root.doubtMode
                    }
                }
            }

            ToolButton {
                objectName: "live-send"
                enabled: root.canWrite && !root.sending
                Accessible.name: qsTr("Send")
                ToolTip.visible: hovered
                ToolTip.text: Accessible.name
                ToolTip.delay: 500
                contentItem: Icon {
                    name: "send"
                    size: 22
                    color: root.canWrite ? (root.dark ? LiveChatHelpers.aqua : Qv.violet)
                                         : (root.dark ? Qt.rgba(1, 1, 1, 0.4) : Qv.muted)
                }
                onClicked: root.send()
            }
        }

        // The emoji grid.
        GridView {
            id: emojiGrid
            objectName: "live-emoji-grid"
            Layout.fillWidth: true
            Layout.preferredHeight: 132
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            visible: root.inputShown && root.emojiOpen && root.canWrite
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            readonly property int columns: Math.max(1, Math.ceil(width / 40))
            cellWidth: width / columns
            cellHeight: Math.min(cellWidth, 40)
            model: LiveChatHelpers.emoji
            delegate: ToolButton {
                required property string modelData
                objectName: "live-emoji-" + modelData
                width: emojiGrid.cellWidth
                height: emojiGrid.cellHeight
                text: modelData
                font.pixelSize: 22
                Accessible.name: modelData
                onClicked: root.addEmoji(modelData)
            }
        }
    }

    // A blank message for the pinned tile while there is none.
    QtObject {
        id: emptyMessage
        property liveMessage value
    }
}
