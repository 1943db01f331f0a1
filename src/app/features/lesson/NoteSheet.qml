import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// The note editor: the moment (a removable "At 1:05" chip, or "Whole
// topic"), the title, the description and "Save note", enabled while the
// title is not blank. Saving says `saved` with what to send; closing it any
// other way sends nothing.
BottomSheet {
    id: root

    // The note being edited; "" for a new one.
    property string noteId
    property int at: -1
    property string startTitle
    property string startBody

    signal saved(string noteId, int at, string title, string body)

    // Opens the sheet afresh with these values.
    function show(noteId, at, title, body) {
        root.noteId = noteId;
        root.at = at;
        root.startTitle = title;
        root.startBody = body;
        titleField.text = title;
        bodyField.text = body;
        root.open();
        titleField.forceActiveFocus();
    }

    objectName: "note-sheet"

    contentItem: ColumnLayout {
        objectName: "note-sheet-content"
        spacing: 14

        QvText {
            Layout.fillWidth: true
            text: root.noteId !== "" ? qsTr("Edit note") : qsTr("Add note")
            textStyle: Qv.TitleLarge
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Rectangle {
            objectName: root.at >= 0 ? "note-time" : "note-whole-topic"
            implicitWidth: chipRow.implicitWidth + 20
            implicitHeight: 34
            radius: 8
            color: Qv.violetSoft
            Row {
                id: chipRow
                anchors.centerIn: parent
                spacing: 6
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.at >= 0 ? "schedule" : "layers"
                    size: 18
                    color: Qv.ink
                }
                QvText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.at >= 0 ? qsTr("At %1").arg(VideoKit.clock(root.at * 1000)) : qsTr("Whole topic")
                    textStyle: Qv.LabelLarge
                }
                ToolButton {
                    objectName: "note-time-remove"
                    visible: root.at >= 0
                    width: 24
                    height: 24
                    padding: 0
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: qsTr("Remove")
                    contentItem: Icon {
                        name: "close"
                        size: 16
                        color: Qv.muted
                    }
                    onClicked: root.at = -1
                }
            }
        }
        QvTextField {
            id: titleField
            objectName: "note-title"
            Layout.fillWidth: true
            label: qsTr("Title of the note")
            maximumLength: 200
            inputMethodHints: Qt.ImhNone
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(Math.max(bodyField.implicitHeight, 96), 200)
            TextArea {
                id: bodyField
                objectName: "note-body"
                placeholderText: qsTr("Description")
                wrapMode: TextArea.Wrap
                font: Qv.font(Qv.BodyLarge)
                // The title field's inner room, so both texts start alike.
                leftPadding: Qv.inputPaddingX
                rightPadding: Qv.inputPaddingX
                topPadding: Qv.inputPaddingY
                bottomPadding: Qv.inputPaddingY
                color: Qv.ink
                placeholderTextColor: Qv.muted
                selectByMouse: true
                Accessible.name: qsTr("Description")
                onTextChanged: if (length > 5000) remove(5000, length)
                background: Rectangle {
                    color: "white"
                    radius: Qv.controlRadius
                    border.width: bodyField.activeFocus ? Qv.focusedBorderWidth : Qv.controlBorderWidth
                    border.color: bodyField.activeFocus ? Qv.violet : Qv.controlBorderColor
                }
            }
        }
        QvButton {
            objectName: "save-note"
            Layout.fillWidth: true
            text: qsTr("Save note")
            enabled: titleField.text.trim() !== ""
            Accessible.name: text
            onClicked: {
                root.saved(root.noteId, root.at, titleField.text, bodyField.text);
                root.close();
            }
        }
    }
}
