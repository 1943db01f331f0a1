import QtQuick
import QtQuick.Controls
import Quorvel

// One comment thread: avatar and byline, the "New reply", "Hidden by your
// tutor" and (on the student's own) video-service pills, the time chip that
// seeks, the body, its replies and the menus. The student's own thread
// offers edit, delete and "Reply"; another student's offers report and,
// when the author is known, block. Each action names the reply concerned, or
// "" for the thread itself.
QvCard {
    id: root

    required property var comment
    readonly property bool own: comment.mine

    signal seekRequested(int second)
    signal replyRequested
    signal editRequested(string replyId)
    signal deleteRequested(string replyId)
    signal reportRequested(string replyId)
    signal blockRequested

    objectName: "comment-" + comment.id
    padding: 14
    radius: Qv.desktop ? 8 : 18

    Column {
        spacing: 8

        Item {
            width: parent.width
            implicitHeight: Math.max(avatar.height, head.implicitHeight)

            Avatar {
                id: avatar
                name: root.comment.studentName
                size: 32
            }
            Column {
                id: head
                x: avatar.width + 10
                width: parent.width - x - 36
                spacing: 6

                CommentByline {
                    width: parent.width
                    name: root.comment.studentName
                    at: root.comment.at
                    mine: root.comment.mine
                }
                Flow {
                    width: parent.width
                    spacing: 6
                    visible: root.comment.unread || root.comment.hidden || (root.own && root.comment.youtube !== "")
                    Pill {
                        objectName: "unread-" + root.comment.id
                        visible: root.comment.unread
                        label: qsTr("New reply")
                        icon: "mark_chat_unread"
                        textColor: Qv.coral
                        small: true
                    }
                    Pill {
                        visible: root.comment.hidden
                        label: qsTr("Hidden by your tutor")
                        icon: "visibility_off"
                        textColor: Qv.muted
                        small: true
                    }
                    Pill {
                        objectName: "youtube-" + root.comment.id
                        visible: root.own && root.comment.youtube !== ""
                        label: root.comment.youtube === "POSTED" ? qsTr("Also on YouTube")
                            : root.comment.youtube === "DISABLED" ? qsTr("Comments are off on YouTube")
                            : root.comment.youtube === "NOT_CONNECTED" ? qsTr("Not on YouTube — connect again")
                            : qsTr("Not posted on YouTube")
                        icon: "smart_display"
                        textColor: root.comment.youtube === "POSTED" ? Qv.coral : Qv.muted
                        small: true
                    }
                }
                AbstractButton {
                    id: timeChip
                    objectName: "comment-time-" + root.comment.id
                    visible: root.comment.atSeconds >= 0
                    implicitWidth: chipRow.implicitWidth + 14
                    implicitHeight: 24
                    Accessible.role: Accessible.Button
                    Accessible.name: VideoKit.clock(Math.max(root.comment.atSeconds, 0) * 1000)
                    background: Rectangle {
                        radius: 6
                        color: Qv.navy
                        border.width: timeChip.visualFocus ? 2 : 0
                        border.color: Qv.violet
                    }
                    contentItem: Item {
                        Row {
                            id: chipRow
                            anchors.centerIn: parent
                            spacing: 3
                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "play_arrow"
                                size: 14
                                color: "white"
                            }
                            QvText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: timeChip.Accessible.name
                                textStyle: Qv.LabelMedium
                                color: "white"
                            }
                        }
                    }
                    onClicked: root.seekRequested(root.comment.atSeconds)
                }
                QvText {
                    width: parent.width
                    text: root.comment.body
                    textStyle: Qv.BodyMedium
                    wrapMode: Text.Wrap
                }
                QvText {
                    visible: root.comment.edited
                    text: qsTr("edited")
                    textStyle: Qv.BodySmall
                    color: Qv.faint
                }
            }
            ToolButton {
                id: ownMenu
                objectName: "comment-menu-" + root.comment.id
                visible: root.own
                anchors.right: parent.right
                width: 32
                height: 32
                padding: 0
                hoverEnabled: true
                Accessible.name: qsTr("More")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("More")
                ToolTip.delay: 500
                contentItem: Icon {
                    name: "more_vert"
                    size: 20
                    color: Qv.muted
                }
                onClicked: threadMenu.open()
                Menu {
                    id: threadMenu
                    y: ownMenu.height
                    MenuItem {
                        objectName: "comment-edit-" + root.comment.id
                        height: 48
                        text: qsTr("Edit")
                        Accessible.name: text
                        onTriggered: root.editRequested("")
                    }
                    MenuItem {
                        objectName: "comment-delete-" + root.comment.id
                        height: 48
                        text: qsTr("Delete")
                        Accessible.name: text
                        onTriggered: root.deleteRequested("")
                    }
                }
            }
            CommentSafetyMenu {
                objectName: "comment-safety-" + root.comment.id
                visible: !root.own
                anchors.right: parent.right
                authorName: root.comment.studentName
                blockOffered: root.comment.studentId !== ""
                onReport: root.reportRequested("")
                onBlock: root.blockRequested()
            }
        }
        Repeater {
            model: root.comment.replies
            delegate: CommentReplyBox {
                required property replyItem modelData
                x: 42
                width: parent.width - 42
                reply: modelData
                canEdit: root.own && modelData.mine
                canReport: !root.own && !modelData.staff && !modelData.mine
                onEditRequested: root.editRequested(modelData.id)
                onDeleteRequested: root.deleteRequested(modelData.id)
                onReportRequested: root.reportRequested(modelData.id)
            }
        }
        QvButton {
            objectName: "comment-reply-" + root.comment.id
            visible: root.own
            x: 34
            kind: "text"
            iconName: "reply"
            text: qsTr("Reply")
            Accessible.name: text
            onClicked: root.replyRequested()
        }
    }
}
