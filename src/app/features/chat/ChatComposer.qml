import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel

// Where the student writes: the strips of the message being answered and of
// the file that goes along, then the attach button, the text (Enter sends,
// Shift+Enter starts a new line) and the camera or send button. The text is
// kept until the room says the message was stored.
ColumnLayout {
    id: root

    required property ChatRoomController room

    readonly property string endButton: ChatBars.composerEnd(field.text, room.hasPendingFile, room.sending)

    function send() {
        if (root.endButton === "send" && !root.room.sending)
            root.room.send(field.text);
    }

    objectName: "chat-composer"
    spacing: 6

    Connections {
        target: root.room
        function onActionFinished(action, done) {
            if (action === "send" && done)
                field.clear();
        }
    }

    ChatReplyStrip {
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        visible: root.room.hasReplyTo
        room: root.room
    }
    ChatFileStrip {
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        visible: root.room.hasPendingFile
        room: root.room
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        Layout.bottomMargin: 8
        spacing: 6

        Rectangle {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignBottom
            implicitHeight: Math.max(48, scroller.implicitHeight + 4)
            radius: 24
            color: "white"
            border.width: field.activeFocus ? Qv.focusedBorderWidth : Qv.controlBorderWidth
            border.color: field.activeFocus ? Qv.violet : Qv.controlBorderColor

            ToolButton {
                id: attachButton

                objectName: "chat-attach"
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 4
                enabled: !root.room.sending
                Accessible.name: qsTr("Attach")
                ToolTip.visible: hovered
                ToolTip.text: Accessible.name
                ToolTip.delay: 500
                contentItem: Icon {
                    name: "attach_file"
                    size: 22
                    color: attachButton.enabled ? Qv.muted : Qv.faint
                }
                onClicked: attachSheet.open()
            }
            ScrollView {
                id: scroller

                anchors.left: attachButton.right
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                // One to five lines, then the text scrolls.
                height: Math.min(field.implicitHeight, 5 * lines.lineSpacing + field.topPadding + field.bottomPadding)
                implicitHeight: height

                TextArea {
                    id: field

                    objectName: "chat-input"
                    placeholderText: qsTr("Message")
                    placeholderTextColor: Qv.muted
                    Accessible.name: placeholderText
                    wrapMode: TextArea.Wrap
                    font: Qv.font(Qv.BodyLarge)
                    color: Qv.ink
                    selectByMouse: true
                    topPadding: 10
                    bottomPadding: 10
                    leftPadding: 4
                    rightPadding: 4
                    background: null
                    // Tab leaves the text instead of writing a tab into it.
                    KeyNavigation.priority: KeyNavigation.BeforeItem
                    KeyNavigation.tab: endButton
                    KeyNavigation.backtab: attachButton
                    onTextChanged: {
                        const clipped = ChatBars.clip(text);
                        if (clipped !== text) {
                            text = clipped;
                            cursorPosition = length;
                        }
                        root.room.typed(text);
                    }
                    Keys.onReturnPressed: event => {
                        if (event.modifiers & Qt.ShiftModifier) {
                            event.accepted = false;
                            return;
                        }
                        root.send();
                    }
                    Keys.onEnterPressed: event => {
                        if (event.modifiers & Qt.ShiftModifier) {
                            event.accepted = false;
                            return;
                        }
                        root.send();
                    }

                    FontMetrics {
                        id: lines
                        font: field.font
                    }
                }
            }
        }
        RoundButton {
            id: endButton

            objectName: root.endButton === "camera" ? "chat-camera" : "chat-send"
            Layout.alignment: Qt.AlignBottom
            implicitWidth: 48
            implicitHeight: 48
            padding: 0
            enabled: !root.room.sending
            Accessible.name: root.endButton === "camera" ? qsTr("Camera") : qsTr("Send")
            ToolTip.visible: hovered
            ToolTip.text: Accessible.name
            ToolTip.delay: 500
            background: Rectangle {
                radius: 24
                color: endButton.down ? Qt.darker(ChatsLook.accent, 1.15) : ChatsLook.accent
                border.width: endButton.visualFocus ? 2 : 0
                border.color: Qv.ink
            }
            contentItem: Item {
                BusyIndicator {
                    objectName: "chat-send-busy"
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    padding: 0
                    visible: root.room.sending
                    running: visible
                    Material.accent: "white"
                }
                Icon {
                    anchors.centerIn: parent
                    visible: !root.room.sending
                    name: root.endButton === "camera" ? "photo_camera" : "send"
                    size: 22
                    color: "white"
                }
            }
            onClicked: root.endButton === "camera" ? root.room.attach("camera") : root.send()
        }
    }

    ChatAttachSheet {
        id: attachSheet
        room: root.room
    }
}
