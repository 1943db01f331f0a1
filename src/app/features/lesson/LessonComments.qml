import QtQuick
import QtQuick.Controls
import Quorvel

// The comments of a lesson: the heading with the count, the composer row,
// who can see comments, then the threads (three, or all), "Show all", the
// empty line, the spinner or the failure with "Try again". The sheet opens
// for a new comment at the video's second, a reply or an edit; a failed send
// opens it again with what was typed.
Column {
    id: root

    required property string materialId
    property bool isYoutube: false
    // The lesson view: pauses and gives the second, and seeks.
    property LessonViewController view: null
    // Where the comment sheet opens: the page.
    required property Item sheetHost
    readonly property alias controller: comments

    objectName: "lesson-comments"
    spacing: 10

    LessonCommentsController {
        id: comments
        materialId: root.materialId
        isYoutube: root.isYoutube
        onSheetRequested: (action, commentId, replyId, initialText, text, at, offerYoutube, onYoutube) =>
            sheet.show(action, commentId, replyId, initialText, text, at, offerYoutube, onYoutube)
        onSendFailed: error => Kit.showMessage(Kit.errorText(error, Kit.language))
    }
    CommentSafetyActions {
        id: safety
    }
    CommentSheet {
        id: sheet
        parent: root.sheetHost
        comments: comments
    }

    SectionHeader {
        objectName: "comments-header"
        width: parent.width
        leftPadding: 20
        rightPadding: 20
        title: comments.hasList ? qsTr("Comments (%1)").arg(comments.count) : qsTr("Comments")
    }
    Pressable {
        objectName: "comment-compose"
        x: 20
        width: parent.width - 40
        height: 44
        tappable: true
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Add a comment…")
        Accessible.onPressAction: tapped()
        Keys.onReturnPressed: tapped()
        Keys.onSpacePressed: tapped()
        onTapped: comments.compose(root.view ? root.view.commentAt() : -1)

        Item {
            Avatar {
                id: me
                anchors.verticalCenter: parent.verticalCenter
                name: comments.studentName
                size: 34
            }
            Rectangle {
                x: me.width + 10
                width: parent.width - x
                height: 40
                anchors.verticalCenter: parent.verticalCenter
                radius: 20
                color: "white"
                border.width: 1
                border.color: Qv.line
                QvText {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Add a comment…")
                    color: Qv.muted
                }
            }
        }
    }
    Row {
        x: 20 + 44
        width: parent.width - x - 20
        spacing: 6
        Icon {
            name: "group"
            size: 16
            color: Qv.muted
        }
        QvText {
            width: parent.width - 22
            text: qsTr("Your tutor and classmates can see comments.")
            textStyle: Qv.BodySmall
            color: Qv.muted
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    Row {
        objectName: "comments-failed"
        visible: comments.failed
        x: 20
        spacing: 8
        QvText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Comments could not be loaded.")
            color: Qv.muted
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        QvButton {
            kind: "text"
            text: qsTr("Try again")
            Accessible.name: text
            onClicked: comments.reload()
        }
    }
    BusyIndicator {
        objectName: "comments-loading"
        visible: !comments.hasList && !comments.failed
        running: visible
        x: 20
        width: 22
        height: 22
    }
    QvText {
        objectName: "comments-empty"
        visible: comments.hasList && comments.count === 0
        x: 20
        width: parent.width - 40
        text: qsTr("No comments yet. Ask a doubt or share a tip.")
        color: Qv.muted
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Repeater {
        model: comments.threads
        delegate: CommentThread {
            required property var model
            x: 20
            width: root.width - 40
            comment: model
            onSeekRequested: second => {
                if (root.view)
                    root.view.seek(second);
            }
            onReplyRequested: comments.reply(comment.id)
            onEditRequested: replyId => comments.edit(comment.id, replyId)
            onDeleteRequested: replyId => {
                const threadId = comment.id;
                Dialogs.confirm(root, replyId !== "" ? qsTr("Delete this reply?") : qsTr("Delete this comment?"),
                    qsTr("Delete"), {
                        body: replyId === "" && comments.hasReplies(threadId) ? qsTr("Its replies will be deleted too.") : "",
                        danger: true
                    }).then(confirmed => {
                    if (confirmed && comments)
                        comments.remove(threadId, replyId);
                });
            }
            onReportRequested: replyId => {
                safety.reportComment("lesson", comment.id, replyId).then(done => {
                    if (done && comments)
                        comments.reload();
                });
            }
            onBlockRequested: {
                safety.blockCommentAuthor(comment.studentId, comment.studentName).then(done => {
                    if (done && comments)
                        comments.reload();
                });
            }
        }
    }
    QvButton {
        objectName: "comments-all"
        visible: comments.moreHidden
        x: 12
        kind: "text"
        iconName: "expand_more"
        text: qsTr("Show all %1 comments").arg(comments.count)
        Accessible.name: text
        onClicked: comments.showAll()
    }
}
