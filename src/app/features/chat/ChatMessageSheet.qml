import QtQuick
import QtQuick.Controls
import Quorvel

// The menu of one message as a bottom sheet: reply, copy, pin or unpin,
// delete (in red) and report, as the room offers them. A row closes the
// sheet, then the room runs the action; the sheet goes with the room, so
// nothing runs once the room is gone.
BottomSheet {
    id: root

    required property ChatRoomController room
    property string messageId
    // The room's rows: maps of "action", "label", "key" and "danger".
    property var rows: []

    function openFor(messageId, rows) {
        root.messageId = messageId;
        root.rows = rows;
        open();
    }

    objectName: "chat-message-sheet"
    parent: Overlay.overlay
    topPadding: 8
    bottomPadding: 8

    contentItem: Column {
        spacing: 0

        SheetHandle {}
        Repeater {
            model: root.rows
            delegate: AbstractButton {
                id: line
                required property var modelData
                readonly property color ink: modelData.danger ? Qv.danger : Qv.ink
                objectName: modelData.key
                width: parent ? parent.width : implicitWidth
                implicitHeight: 52
                text: modelData.label
                hoverEnabled: true
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: text
                Keys.onReturnPressed: line.clicked()
                Keys.onEnterPressed: line.clicked()
                onClicked: {
                    const action = line.modelData.action;
                    root.close();
                    root.room.runMessageAction(root.messageId, action);
                }

                background: Rectangle {
                    radius: 12
                    color: line.hovered || line.visualFocus ? Qv.canvas : "transparent"
                    border.width: line.visualFocus ? 1 : 0
                    border.color: Qv.violet
                }
                contentItem: Item {
                    Icon {
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        name: ({
                                "reply": "reply_rounded",
                                "copy": "content_copy_rounded",
                                "pin": "push_pin_rounded",
                                "delete": "delete_outline_rounded",
                                "report": "flag_outlined"
                            })[line.modelData.action] || "more_horiz_rounded"
                        size: 22
                        color: line.ink
                    }
                    QvText {
                        x: 46
                        width: parent.width - x
                        anchors.verticalCenter: parent.verticalCenter
                        text: line.text
                        textStyle: Qv.BodyLarge
                        color: line.ink
                        lineHeight: 1
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        wrapMode: Text.NoWrap
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
