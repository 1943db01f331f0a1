import QtQuick
import Quorvel

// Reporting comments and blocking their authors for one comment list. Place
// it in the list's screen; each action gives a promise of true when it
// happened. Messages appear only while the screen is there.
Item {
    id: root

    property bool alive: true
    readonly property alias client: safetyClient

    visible: false
    Component.onDestruction: alive = false

    CommentSafetyClient {
        id: safetyClient
    }

    Component {
        id: reasonDialog
        ReportReasonDialog {
            client: safetyClient
        }
    }

    // The trimmed reason, or null when the student cancelled.
    function askReportReason() {
        const host = (root.Window && root.Window.contentItem) ? root.Window.contentItem : root.parent;
        return new Promise(resolve => {
            const dialog = reasonDialog.createObject(host);
            if (!dialog) {
                resolve(null);
                return;
            }
            dialog.decided.connect(reason => {
                resolve(reason);
                dialog.destroy();
            });
            dialog.open();
        });
    }

    // `kind` is "lesson", "news" or "short"; `replyId` names a reply to the
    // comment `commentId`, or is empty.
    function reportComment(kind, commentId, replyId) {
        return askReportReason().then(reason => {
            if (reason === null || !root.alive)
                return false;
            return new Promise(resolve => safetyClient.report(kind, commentId, reason, replyId || "", resolve));
        });
    }

    function blockCommentAuthor(studentId, name) {
        return Dialogs.confirm(root, qsTr("Block %1?").arg(name), qsTr("Block"), {
            body: qsTr("You won't see each other's comments, chats or chat requests. Undo it in Me → Blocked students."),
            danger: true
        }).then(confirmed => {
            if (!confirmed || !root.alive)
                return false;
            return new Promise(resolve => safetyClient.block(studentId, name, resolve));
        });
    }
}
