import QtQuick
import QtQuick.Controls
import Quorvel

// One news post: its body, like and share, then its comments with "Load
// more", and the composer while comments are on. Pulling down asks the post
// and its comments again.
PageScaffold {
    id: root

    // The route's post id.
    required property string postId
    readonly property alias controller: page
    readonly property NewsCommentThread thread: page.thread

    objectName: "newsPostScreen"
    title: qsTr("News")
    backTo: "/news"

    NewsPostController {
        id: page
        postId: root.postId
        onShareReady: (message, subject) => shareSheet.offer(message, subject)
    }
    CoachingName {
        id: coaching
    }
    CommentSafetyActions {
        id: safety
    }
    ShareToAppsSheet {
        id: shareSheet
        onFailed: error => Kit.showMessage(Kit.errorText(error, Kit.language))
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

    ToolButton {
        objectName: "news-share"
        parent: root
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 12
        implicitWidth: 40
        implicitHeight: 40
        visible: page.hasPost
        enabled: !page.sharing
        Accessible.name: qsTr("Share")
        ToolTip.visible: hovered
        ToolTip.text: Accessible.name
        ToolTip.delay: 500
        contentItem: Icon {
            name: "share"
            size: 22
            color: parent.enabled ? Qv.ink : Qv.faint
        }
        onClicked: page.share()
    }

    Skeleton {
        x: 20
        y: 12
        width: parent.width - 40
        visible: !page.hasPost && !page.error.failed
        heights: [60, 200, 90]
    }
    ErrorView {
        anchors.fill: parent
        visible: !page.hasPost && page.error.failed
        error: page.error
        retryable: true
        router: root.router
        onRetry: page.retry()
    }

    Flickable {
        id: list
        objectName: "news-post"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: composer.visible ? composer.top : parent.bottom
        visible: page.hasPost
        clip: true
        contentHeight: column.implicitHeight + 40
        flickableDirection: Flickable.VerticalFlick
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            // One readable column, centred in a wide window.
            width: Math.min(list.width - 40, 760)
            x: (list.width - width) / 2
            y: 8
            spacing: 12

            NewsPostBody {
                width: parent.width
                page: page
            }
            NewsPostActions {
                width: parent.width
                page: page
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Qv.line
            }
            QvText {
                objectName: "news-comments-title"
                width: parent.width
                text: qsTr("Comments (%1)").arg(root.thread ? root.thread.total : 0)
                textStyle: Qv.TitleMedium
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            QvText {
                objectName: "news-comments-off"
                width: parent.width
                visible: !page.commentsOn
                text: qsTr("Comments are off for this post.")
                color: Qv.muted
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
                objectName: "news-no-comments"
                width: parent.width
                visible: !!root.thread && page.commentsOn && !root.thread.loading && root.thread.count === 0 && !root.thread.error.failed
                text: qsTr("No comments yet. Be the first.")
                color: Qv.muted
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
                        Dialogs.confirm(root, qsTr("Delete your comment?"), qsTr("Delete"), {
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
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !!root.thread && root.thread.loading
                running: visible
            }
            QvButton {
                objectName: "news-comments-more"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !!root.thread && root.thread.moreShown
                kind: "text"
                text: qsTr("Load more")
                onClicked: root.thread.loadMore()
            }
        }
    }
    PullRefresh {
        anchors.fill: list
        flickable: list
        refreshing: page.refreshing
        onRefreshRequested: page.refresh()
    }
    NewsCommentComposer {
        id: composer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: page.hasPost && page.commentsOn
        sending: !!root.thread && root.thread.sending
        onSendRequested: text => root.thread.send(text)
    }
}
