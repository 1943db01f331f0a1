import QtQuick
import QtQuick.Controls
import Quorvel

// Under a post: the like button with its count (coral while liked), the
// comment count, and "Share" (off while a share runs).
Item {
    id: root

    required property NewsPostController page

    implicitHeight: 44

    Button {
        id: likeButton
        objectName: "news-like"
        anchors.verticalCenter: parent.verticalCenter
        implicitHeight: 36
        leftPadding: 12
        rightPadding: 14
        topInset: 0
        bottomInset: 0
        hoverEnabled: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Like") + ", " + root.page.likes
        Accessible.checkable: true
        Accessible.checked: root.page.liked
        background: Rectangle {
            radius: 18
            color: likeButton.hovered ? Qv.canvas : "white"
            border.width: likeButton.visualFocus ? 2 : 1
            border.color: likeButton.visualFocus ? Qv.violet : root.page.liked ? Qv.coral : Qv.line
        }
        contentItem: Row {
            spacing: 6
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.page.liked ? "favorite" : "favorite_border"
                size: 18
                color: root.page.liked ? Qv.coral : Qv.ink
            }
            QvText {
                objectName: "news-likes"
                anchors.verticalCenter: parent.verticalCenter
                text: String(root.page.likes)
                textStyle: Qv.LabelLarge
                color: root.page.liked ? Qv.coral : Qv.ink
                Accessible.ignored: true
            }
        }
        onClicked: root.page.like()
    }
    Row {
        x: likeButton.width + 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Comments") + ", " + root.page.comments

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chat_bubble_outline"
            size: 18
            color: Qv.muted
        }
        QvText {
            anchors.verticalCenter: parent.verticalCenter
            text: String(root.page.comments)
            textStyle: Qv.LabelLarge
            color: Qv.muted
            Accessible.ignored: true
        }
    }
    QvButton {
        objectName: "news-share-action"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        kind: "text"
        iconName: "share"
        text: qsTr("Share")
        enabled: !root.page.sharing
        onClicked: root.page.share()
    }
}
