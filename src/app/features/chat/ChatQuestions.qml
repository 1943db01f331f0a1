import QtQuick
import QtQuick.Controls
import Quorvel

// Puts the room's questions to the student and hands the answers back
// (`room.answer`): a confirmation ("yes" when accepted), the mute sheet (the
// chosen line's key) or the report reason (the reason). Whatever closes
// without an answer counts as none.
Item {
    id: root

    required property ChatRoomController room

    function ask(ticket, question) {
        if (question.kind === "confirm") {
            Dialogs.confirm(root, question.title, question.yes, {
                "body": question.body,
                "danger": question.danger
            }).then(yes => root.reply(ticket, yes ? "yes" : ""));
        } else if (question.kind === "mute") {
            const sheet = muteSheet.createObject(root, {
                "ticket": ticket,
                "title": question.title,
                "choices": question.choices
            });
            if (sheet)
                sheet.open();
            else
                root.reply(ticket, "");
        } else if (question.kind === "reportReason") {
            const host = (root.Window && root.Window.contentItem) ? root.Window.contentItem : root;
            const dialog = reasonDialog.createObject(host);
            if (!dialog) {
                root.reply(ticket, "");
                return;
            }
            dialog.decided.connect(reason => {
                root.reply(ticket, reason === null ? "" : reason);
                dialog.destroy();
            });
            dialog.open();
        } else {
            root.reply(ticket, "");
        }
    }

    function reply(ticket, value) {
        if (root.room)
            root.room.answer(ticket, value);
    }

    visible: false

    CommentSafetyClient {
        id: safety
    }

    Component {
        id: reasonDialog
        ReportReasonDialog {
            client: safety
        }
    }

    Component {
        id: muteSheet
        BottomSheet {
            id: sheet

            property int ticket
            property string title
            property var choices: []
            property string chosen

            objectName: "chat-mute-sheet"
            parent: Overlay.overlay
            onClosed: {
                root.reply(sheet.ticket, sheet.chosen);
                sheet.destroy();
            }

            contentItem: Column {
                spacing: 2

                SheetHandle {}
                QvText {
                    width: parent.width
                    bottomPadding: 8
                    text: sheet.title
                    textStyle: Qv.TitleMedium
                    Accessible.role: Accessible.Heading
                }
                Repeater {
                    model: sheet.choices
                    delegate: AbstractButton {
                        id: line
                        required property var modelData
                        objectName: modelData.key
                        width: parent ? parent.width : implicitWidth
                        implicitHeight: 48
                        text: modelData.label
                        hoverEnabled: true
                        focusPolicy: Qt.StrongFocus
                        Accessible.role: Accessible.Button
                        Accessible.name: text
                        Keys.onReturnPressed: line.clicked()
                        Keys.onEnterPressed: line.clicked()
                        onClicked: {
                            sheet.chosen = line.modelData.key;
                            sheet.close();
                        }

                        background: Rectangle {
                            radius: 12
                            color: line.hovered || line.visualFocus ? Qv.canvas : "transparent"
                            border.width: line.visualFocus ? 1 : 0
                            border.color: Qv.violet
                        }
                        contentItem: QvText {
                            leftPadding: 8
                            verticalAlignment: Text.AlignVCenter
                            text: line.text
                            textStyle: Qv.BodyLarge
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
}
