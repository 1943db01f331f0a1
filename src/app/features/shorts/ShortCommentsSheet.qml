import QtQuick
import QtQuick.Controls
import Quorvel

// The comments of one short in a sheet over its page, 65 % of the window
// high: the count, the comments-off line, the list with "Load more" and, while
// comments are on, the composer. The short keeps playing under it.
BottomSheet {
    id: root

    // The feed's link (a ShortFeedLink) and the short's id.
    required property var feed
    required property string shortId
    property Router router
    readonly property NewsCommentThread thread: comments.thread

    objectName: "short-comments-sheet"
    parent: Overlay.overlay
    height: hostHeight * 0.65
    padding: 0
    topPadding: 8
    bottomPadding: 0

    ShortCommentsController {
        id: comments
        feed: root.feed
        shortId: root.shortId
    }
    CoachingName {
        id: coaching
    }
    CommentSafetyActions {
        id: safety
    }
    Connections {
        target: root.thread
        function onSent() {
            composer.clear();
        }
        function onFailed(error) {
            Kit.showMessage(Kit.errorText(error, Kit.language));
        }
    }

    Item {
        anchors.fill: parent

        SheetHandle {
            id: handle
            anchors.top: parent.top
        }
        QvText {
            id: title
            objectName: "short-comments-title"
            anchors.top: handle.bottom
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.right: parent.right
            anchors.rightMargin: 20
            text: qsTr("Comments (%1)").arg(root.thread ? root.thread.total : 0)
            textStyle: Qv.TitleMedium
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Flickable {
            id: list
            anchors.top: title.bottom
            anchors.topMargin: 12
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: composer.visible ? composer.top : parent.bottom
            contentHeight: column.implicitHeight + 16
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: column
                x: 20
                width: list.width - 40
                spacing: 12

                QvText {
                    objectName: "short-comments-off"
                    width: parent.width
                    visible: !comments.commentsOn
                    text: qsTr("Comments are off for this short.")
                    color: Qv.muted
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                ErrorView {
                    width: parent.width
                    height: 220
                    visible: !!root.thread && root.thread.error.failed && root.thread.count === 0
                    error: root.thread ? root.thread.error : undefined
                    retryable: true
                    router: root.router
                    onRetry: root.thread.load()
                }
                QvText {
                    objectName: "short-no-comments"
                    width: parent.width
                    visible: !!root.thread && comments.commentsOn && !root.thread.loading && root.thread.count === 0 && !root.thread.error.failed
                    text: qsTr("No comments yet. Be the first.")
                    color: Qv.muted
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Repeater {
                    model: root.thread ? root.thread.rows : []
                    delegate: NewsCommentTile {
                        id: tile
                        required property newsCommentRow modelData
                        width: column.width
                        comment: modelData
                        coachingName: coaching.text
                        onDeleteRequested: {
                            const commentId = tile.modelData.id;
                            const thread = root.thread;
                            Dialogs.confirm(list, qsTr("Delete your comment?"), qsTr("Delete"), {
                                "danger": true
                            }).then(yes => {
                                if (yes && safety.alive)
                                    thread.remove(commentId);
                            });
                        }
                        onReportRequested: {
                            const commentId = tile.modelData.id;
                            const thread = root.thread;
                            safety.reportComment(thread.kind, commentId, "").then(done => {
                                if (done && safety.alive)
                                    thread.dropReported(commentId);
                            });
                        }
                        onBlockRequested: {
                            const studentId = tile.modelData.studentId;
                            const thread = root.thread;
                            safety.blockCommentAuthor(studentId, tile.shownName).then(done => {
                                if (done && safety.alive)
                                    thread.dropBlocked(studentId);
                            });
                        }
                    }
                }
                BusyIndicator {
                    objectName: "short-comments-loading"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !!root.thread && root.thread.loading
                    running: visible
                    Accessible.name: qsTr("Loading")
                }
                QvButton {
                    objectName: "short-comments-more"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !!root.thread && root.thread.moreShown
                    kind: "text"
                    text: qsTr("Load more")
                    onClicked: root.thread.loadMore()
                }
            }
        }

        NewsCommentComposer {
            id: composer
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: comments.commentsOn
            sending: !!root.thread && root.thread.sending
            onSendRequested: text => root.thread.send(text)
        }
    }
}
