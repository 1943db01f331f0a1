import QtQuick
import Quorvel

// One post in the desktop pane's news card: a dot while unread, the title
// on one line and how long ago it came. A tap says `opened`.
Item {
    id: root

    required property newsCardRow post
    signal opened

    objectName: "news-" + post.postId
    implicitHeight: 44
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: post.title
    Accessible.description: post.when
    Accessible.onPressAction: root.opened()
    Keys.onReturnPressed: root.opened()
    Keys.onSpacePressed: root.opened()

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.opened()
    }
    Rectangle {
        id: dot
        objectName: "news-unread-" + root.post.postId
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        width: 6
        height: 6
        radius: 3
        color: Qv.violet
        opacity: root.post.unread ? 1 : 0
    }
    QvText {
        anchors.left: dot.right
        anchors.leftMargin: 10
        anchors.right: when.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: root.post.title
        textStyle: Qv.BodyMedium
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.ignored: true
    }
    QvText {
        id: when
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        text: root.post.when
        textStyle: Qv.BodySmall
        color: Qv.muted
        wrapMode: Text.NoWrap
        Accessible.ignored: true
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: root.activeFocus ? 2 : 0
        border.color: Qv.violet
    }
}
