import QtQuick
import Quorvel

// A comment of the student's that a tutor answered: "Your tutor replied",
// the lesson, the reply and the student's own comment. A tap opens the
// lesson.
Item {
    id: root

    required property replyNoticeRow notice
    signal open

    objectName: "notice-" + notice.id
    implicitHeight: card.implicitHeight + 10

    QvCard {
        id: card
        x: 20
        y: 5
        width: root.width - 40
        padding: 14
        tappable: true
        color: root.notice.unread ? Qv.violetSoft : "white"
        Accessible.name: qsTr("Your tutor replied") + ": " + root.notice.materialTitle
        Accessible.description: root.notice.replyBody
        onTapped: root.open()

        Item {
            implicitHeight: Math.max(badge.height, texts.implicitHeight)

            IconBadge {
                id: badge
                icon: "forum"
                tone: Qv.violet
                size: 42
            }
            Column {
                id: texts
                anchors.left: badge.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                spacing: 3

                Item {
                    width: parent.width
                    implicitHeight: heading.implicitHeight

                    QvText {
                        id: heading
                        anchors.left: parent.left
                        anchors.right: age.left
                        anchors.rightMargin: 8
                        text: qsTr("Your tutor replied")
                        textStyle: Qv.TitleSmall
                        fontWeight: root.notice.unread ? Font.ExtraBold : Font.DemiBold
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    QvText {
                        id: age
                        anchors.right: dot.visible ? dot.left : parent.right
                        anchors.rightMargin: dot.visible ? 6 : 0
                        anchors.verticalCenter: heading.verticalCenter
                        text: Kit.timeAgo(root.notice.replyAt, Kit.language)
                        textStyle: Qv.LabelSmall
                        color: Qv.muted
                        wrapMode: Text.NoWrap
                    }
                    Rectangle {
                        id: dot
                        objectName: "notice-unread-" + root.notice.id
                        visible: root.notice.unread
                        anchors.right: parent.right
                        anchors.verticalCenter: heading.verticalCenter
                        width: 9
                        height: 9
                        radius: 4.5
                        color: Qv.coral
                    }
                }
                QvText {
                    width: parent.width
                    text: root.notice.materialTitle
                    textFormat: Text.PlainText
                    textStyle: Qv.LabelLarge
                    color: Qv.violet
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                QvText {
                    width: parent.width
                    text: root.notice.replyBody
                    textFormat: Text.PlainText
                    textStyle: Qv.BodyMedium
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    maximumLineCount: 2
                }
                QvText {
                    width: parent.width
                    //: The student's own comment, in quotes after this text.
                    text: qsTr("On your comment: “%1”").arg(root.notice.commentBody)
                    textFormat: Text.PlainText
                    textStyle: Qv.BodySmall
                    color: Qv.muted
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
    }
}
