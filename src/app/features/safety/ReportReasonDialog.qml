import QtQuick
import QtQuick.Controls
import Quorvel

// Asks why a comment is reported. `decided` reports once: the trimmed reason,
// or null when the student cancelled or closed the dialog.
Popup {
    id: root

    required property CommentSafetyClient client
    // The client may go first when the screen is torn down.
    readonly property int maxLength: client ? client.maxReasonLength : 0
    property bool reported: false
    readonly property real windowWidth: parent ? parent.width : 0
    readonly property alias reason: area.text

    signal decided(var reason)

    function report(reason) {
        if (reported)
            return;
        reported = true;
        decided(reason);
        close();
    }

    modal: true
    dim: true
    anchors.centerIn: parent
    width: Math.min(Math.max(windowWidth - 80, 280), 560)
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: area.forceActiveFocus()
    onClosed: report(null)

    background: Rectangle {
        color: "white"
        radius: Qv.dialogRadius
    }

    contentItem: Column {
        spacing: 16

        QvText {
            width: parent.width
            text: qsTr("Report to your coaching")
            textStyle: Qv.TitleLarge
        }

        Column {
            width: parent.width
            spacing: 4

            ScrollView {
                id: scroller
                width: parent.width
                // Grows with the text up to three lines, then scrolls.
                height: Math.min(area.implicitHeight, area.topPadding + area.bottomPadding + 3 * fontMetrics.lineSpacing)
                clip: true

                TextArea {
                    id: area
                    objectName: "report-reason"
                    placeholderText: qsTr("What is wrong?")
                    placeholderTextColor: Qv.muted
                    color: Qv.ink
                    font: Qv.font(Qv.BodyLarge)
                    wrapMode: TextEdit.Wrap
                    selectByMouse: true
                    leftPadding: Qv.inputPaddingX
                    rightPadding: Qv.inputPaddingX
                    topPadding: Qv.inputPaddingY
                    bottomPadding: Qv.inputPaddingY
                    Accessible.name: qsTr("What is wrong?")
                    onTextChanged: {
                        if (root.client && text.length > root.maxLength) {
                            const at = cursorPosition;
                            text = root.client.clampReason(text);
                            cursorPosition = Math.min(at, text.length);
                        }
                    }
                    background: Rectangle {
                        color: "white"
                        radius: Qv.controlRadius
                        border.width: area.activeFocus ? Qv.focusedBorderWidth : Qv.controlBorderWidth
                        border.color: area.activeFocus ? Qv.violet : Qv.controlBorderColor
                    }
                }
            }
            FontMetrics {
                id: fontMetrics
                font: area.font
            }
            QvText {
                objectName: "report-counter"
                width: parent.width
                horizontalAlignment: Text.AlignRight
                text: area.length + "/" + root.maxLength
                textStyle: Qv.BodySmall
                color: Qv.muted
            }
        }

        Row {
            anchors.right: parent.right
            spacing: 8

            QvButton {
                objectName: "report-cancel"
                kind: "text"
                text: qsTr("Cancel")
                onClicked: root.report(null)
            }
            QvButton {
                objectName: "report-send"
                text: qsTr("Report")
                enabled: !!root.client && root.client.canSend(area.text)
                onClicked: root.report(area.text.trim())
            }
        }
    }
}
