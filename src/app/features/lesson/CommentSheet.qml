import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// The comment editor for a new comment, a reply or an edit: the title, the
// moment chip (removable), the text (at most 2000 characters), who can see
// it, the video-service choice when offered, and the send button, enabled
// when the trimmed text is not blank and differs from what it started as.
BottomSheet {
    id: root

    required property LessonCommentsController comments
    property int action: LessonCommentsController.Post
    property string commentId
    property string replyId
    property string initialText
    property int at: -1
    property bool offerYoutube: false
    property bool onYoutube: true
    readonly property string title: action === LessonCommentsController.Edit ? qsTr("Edit comment")
        : action === LessonCommentsController.Reply ? qsTr("Reply in your thread") : qsTr("Add a comment")
    readonly property string actionLabel: action === LessonCommentsController.Edit ? qsTr("Save") : qsTr("Post")

    function show(action, commentId, replyId, initialText, text, at, offerYoutube, onYoutube) {
        root.action = action;
        root.commentId = commentId;
        root.replyId = replyId;
        root.initialText = initialText;
        root.at = at;
        root.offerYoutube = offerYoutube;
        root.onYoutube = onYoutube !== 0;
        body.text = text;
        root.open();
        body.forceActiveFocus();
    }

    objectName: "comment-sheet"

    contentItem: ColumnLayout {
        spacing: 14

        QvText {
            Layout.fillWidth: true
            text: root.title
            textStyle: Qv.TitleLarge
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Rectangle {
            objectName: "comment-at"
            visible: root.at >= 0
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
                    name: "schedule"
                    size: 18
                    color: Qv.ink
                }
                QvText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("At %1").arg(VideoKit.clock(Math.max(root.at, 0) * 1000))
                    textStyle: Qv.LabelLarge
                }
                ToolButton {
                    objectName: "comment-at-remove"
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
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(Math.max(body.implicitHeight, 96), 200)
            TextArea {
                id: body
                objectName: "comment-body"
                placeholderText: qsTr("Add a comment…")
                wrapMode: TextArea.Wrap
                font: Qv.font(Qv.BodyLarge)
                color: Qv.ink
                placeholderTextColor: Qv.muted
                selectByMouse: true
                Accessible.name: qsTr("Add a comment…")
                onTextChanged: if (length > 2000) remove(2000, length)
                background: Rectangle {
                    color: "white"
                    radius: Qv.controlRadius
                    border.width: body.activeFocus ? Qv.focusedBorderWidth : Qv.controlBorderWidth
                    border.color: body.activeFocus ? Qv.violet : Qv.controlBorderColor
                }
            }
        }
        QvText {
            Layout.fillWidth: true
            text: qsTr("Your tutor and classmates can see comments.")
            textStyle: Qv.BodySmall
            color: Qv.muted
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        CheckBox {
            id: youtubeBox
            objectName: "comment-on-youtube"
            Layout.fillWidth: true
            visible: root.offerYoutube
            checked: root.onYoutube
            onToggled: root.onYoutube = checked
            Accessible.name: qsTr("Also post on YouTube")
            contentItem: Column {
                leftPadding: youtubeBox.indicator.width + 8
                QvText {
                    text: qsTr("Also post on YouTube")
                    textStyle: Qv.BodyLarge
                }
                QvText {
                    text: qsTr("Public, under your Google account name")
                    textStyle: Qv.BodySmall
                    color: Qv.muted
                }
            }
        }
        QvButton {
            objectName: "comment-send"
            Layout.fillWidth: true
            text: root.actionLabel
            enabled: root.comments.canSend(body.text, root.initialText)
            Accessible.name: text
            onClicked: {
                root.comments.send(root.action, root.commentId, root.replyId, body.text, root.at,
                    root.offerYoutube ? (root.onYoutube ? 1 : 0) : -1);
                root.close();
            }
        }
    }
}
