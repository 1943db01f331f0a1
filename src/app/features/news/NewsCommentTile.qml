import QtQuick
import QtQuick.Controls
import Quorvel

// One comment: the coaching's cap or the author's initials, the name (the
// coaching's for its staff and for a nameless author) with the "Coaching"
// pill for staff and the time since it was written, then the body. At the
// end the delete button on the student's own comment, or the report and
// block menu on another student's; the row says which it offers.
Item {
    id: root

    required property newsCommentRow comment
    // The name the coaching speaks under.
    required property string coachingName
    readonly property string shownName: comment.byCoaching ? coachingName : comment.name

    signal deleteRequested()
    signal reportRequested()
    signal blockRequested()

    objectName: "news-comment-" + comment.id
    implicitHeight: Math.max(36, text.y + text.implicitHeight) + 8

    IconBadge {
        visible: root.comment.byStaff
        icon: "school"
        tone: Qv.violet
        size: 36
    }
    Avatar {
        visible: !root.comment.byStaff
        name: root.shownName
        size: 36
    }
    Row {
        id: header
        x: 48
        width: parent.width - x - end.width
        height: 22
        spacing: 6

        QvText {
            id: nameText
            width: Math.min(implicitWidth, header.width - (staffPill.visible ? staffPill.width + 6 : 0) - (time.visible ? time.implicitWidth + 6 : 0))
            anchors.verticalCenter: parent.verticalCenter
            text: root.shownName
            textStyle: Qv.TitleSmall
            elide: Text.ElideRight
            maximumLineCount: 1
            wrapMode: Text.NoWrap
        }
        Pill {
            id: staffPill
            objectName: "news-comment-staff"
            visible: root.comment.byStaff
            anchors.verticalCenter: parent.verticalCenter
            label: qsTr("Coaching")
            textColor: Qv.violet
            small: true
        }
        QvText {
            id: time
            objectName: "news-comment-time"
            visible: root.comment.dated
            anchors.verticalCenter: parent.verticalCenter
            text: root.comment.dated ? Kit.timeAgo(root.comment.at, Kit.language) : ""
            textStyle: Qv.BodySmall
            color: Qv.faint
            maximumLineCount: 1
            wrapMode: Text.NoWrap
        }
    }
    BidiText {
        id: text
        objectName: "news-comment-body"
        x: 48
        y: header.height + 4
        width: parent.width - x - end.width
        text: root.comment.body
        textStyle: Qv.BodyMedium
    }
    Item {
        id: end
        anchors.right: parent.right
        width: root.comment.canDelete || root.comment.canReport ? 36 : 0
        height: 32

        ToolButton {
            id: deleteButton
            objectName: "news-comment-delete-" + root.comment.id
            visible: root.comment.canDelete
            anchors.centerIn: parent
            implicitWidth: 32
            implicitHeight: 32
            padding: 0
            Accessible.name: qsTr("Delete")
            ToolTip.visible: hovered
            ToolTip.text: Accessible.name
            ToolTip.delay: 500
            contentItem: Icon {
                name: "delete_outline"
                size: 20
                color: Qv.muted
            }
            onClicked: root.deleteRequested()
        }
        CommentSafetyMenu {
            objectName: "news-comment-menu-" + root.comment.id
            visible: !root.comment.canDelete && root.comment.canReport
            anchors.centerIn: parent
            authorName: root.shownName
            blockOffered: root.comment.canBlock
            onReport: root.reportRequested()
            onBlock: root.blockRequested()
        }
    }
}
