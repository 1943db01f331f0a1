import QtQuick
import Quorvel

// A card's meta row: the unread dot, the pin, the time (shortened when room
// runs out), then at the end one glyph per kind of attachment, the likes
// and the comments.
Item {
    id: root

    required property newsCardRow post
    property real topPadding: 0

    implicitHeight: topPadding + 20

    Row {
        id: lead
        y: root.topPadding
        height: 20
        spacing: 6

        Row {
            id: marks
            visible: root.post.unread || root.post.pinned
            spacing: 6
            anchors.verticalCenter: parent.verticalCenter

            Rectangle {
                objectName: "news-unread-" + root.post.postId
                visible: root.post.unread
                width: 8
                height: 8
                radius: 4
                color: Qv.coral
                anchors.verticalCenter: parent.verticalCenter
            }
            Row {
                visible: root.post.pinned
                spacing: 2
                anchors.verticalCenter: parent.verticalCenter

                Icon {
                    name: "push_pin_rounded"
                    size: 14
                    color: Qv.violet
                    anchors.verticalCenter: parent.verticalCenter
                }
                QvText {
                    text: qsTr("Pinned")
                    textStyle: Qv.LabelSmall
                    color: Qv.violet
                    wrapMode: Text.NoWrap
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
        // What room the counts leave, shortened with an ellipsis.
        QvText {
            objectName: "news-when"
            width: Math.max(0, Math.min(implicitWidth,
                root.width - counts.width - 8 - (marks.visible ? marks.width + lead.spacing : 0)))
            text: root.post.when
            textStyle: Qv.LabelSmall
            color: Qv.muted
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            maximumLineCount: 1
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Row {
        id: counts
        y: root.topPadding
        height: 20
        anchors.right: parent.right
        spacing: 10

        Row {
            spacing: 4
            anchors.verticalCenter: parent.verticalCenter
            Repeater {
                model: root.post.kindIcons
                delegate: Icon {
                    required property string modelData
                    name: modelData
                    size: 15
                    color: Qv.faint
                }
            }
        }
        Row {
            spacing: 3
            anchors.verticalCenter: parent.verticalCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Likes: %1").arg(root.post.likes)

            Icon {
                name: root.post.liked ? "favorite_rounded" : "favorite_border_rounded"
                size: 15
                color: root.post.liked ? Qv.coral : Qv.faint
                anchors.verticalCenter: parent.verticalCenter
            }
            QvText {
                objectName: "news-card-likes"
                text: String(root.post.likes)
                textStyle: Qv.LabelSmall
                color: Qv.muted
                wrapMode: Text.NoWrap
                Accessible.ignored: true
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Row {
            spacing: 3
            anchors.verticalCenter: parent.verticalCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Comments: %1").arg(root.post.comments)

            Icon {
                name: "chat_bubble_outline_rounded"
                size: 15
                color: Qv.faint
                anchors.verticalCenter: parent.verticalCenter
            }
            QvText {
                objectName: "news-card-comments"
                text: String(root.post.comments)
                textStyle: Qv.LabelSmall
                color: Qv.muted
                wrapMode: Text.NoWrap
                Accessible.ignored: true
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
