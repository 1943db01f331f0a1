import QtQuick
import QtQuick.Controls
import Quorvel

// The raised bar where the student writes a comment: the text (one to four
// lines, at most 1000 characters, in the direction of what is written) and
// the send button, which shows a spinner while `sending`. The text stays
// until its owner clears it after the comment was stored.
Rectangle {
    id: root

    property bool sending: false
    readonly property alias text: field.text

    signal sendRequested(string text)

    function clear() {
        field.clear();
        field.focus = false;
    }

    objectName: "news-comment-composer"
    implicitHeight: Math.max(56, scroller.height + 16)
    color: "white"

    Rectangle {
        width: parent.width
        height: 1
        color: Qv.line
    }
    Rectangle {
        id: box
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: sendButton.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        height: scroller.height
        radius: 20
        color: Qv.canvas
        border.width: field.activeFocus ? Qv.focusedBorderWidth : Qv.controlBorderWidth
        border.color: field.activeFocus ? Qv.violet : Qv.controlBorderColor

        ScrollView {
            id: scroller
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            height: Math.min(field.implicitHeight, 4 * lines.lineSpacing + field.topPadding + field.bottomPadding)

            TextArea {
                id: field
                objectName: "news-comment-field"
                placeholderText: qsTr("Write a comment…")
                placeholderTextColor: Qv.muted
                Accessible.name: placeholderText
                wrapMode: TextArea.Wrap
                font: Qv.font(Qv.BodyMedium)
                color: Qv.ink
                selectByMouse: true
                topPadding: 8
                bottomPadding: 8
                leftPadding: 2
                rightPadding: 2
                background: null
                horizontalAlignment: text.trim() !== "" && Bidi.rightToLeft(text) ? TextEdit.AlignRight : TextEdit.AlignLeft
                KeyNavigation.priority: KeyNavigation.BeforeItem
                KeyNavigation.tab: sendButton
                onTextChanged: {
                    // The backend takes at most 1000 characters.
                    if (length > 1000) {
                        text = text.substring(0, 1000);
                        cursorPosition = length;
                    }
                }

                FontMetrics {
                    id: lines
                    font: field.font
                }
            }
        }
    }
    RoundButton {
        id: sendButton
        objectName: "news-comment-send"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: 44
        implicitHeight: 44
        padding: 0
        enabled: !root.sending
        Accessible.name: qsTr("Send")
        ToolTip.visible: hovered
        ToolTip.text: Accessible.name
        ToolTip.delay: 500
        background: Rectangle {
            radius: width / 2
            color: sendButton.enabled ? Qv.violet : Qv.faint
            border.width: sendButton.visualFocus ? 2 : 0
            border.color: Qv.navy
        }
        contentItem: Item {
            Icon {
                anchors.centerIn: parent
                visible: !root.sending
                name: "send"
                size: 20
                color: "white"
            }
            BusyIndicator {
                anchors.centerIn: parent
                visible: root.sending
                running: root.sending
                width: 18
                height: 18
                padding: 0
            }
        }
        onClicked: root.sendRequested(field.text)
    }
}
