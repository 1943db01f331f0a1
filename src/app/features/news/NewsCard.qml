import QtQuick
import Quorvel

// One post: a read post on white, an unread one on a violet tint with a
// heavier title and a coral dot. Its cover across the top, or a small
// thumbnail beside the texts when `compact`; under the texts the pin, the
// time, one glyph per kind of attachment, the likes and the comments. A tap
// says `opened`.
Item {
    id: root

    required property newsCardRow post
    property bool compact: false
    signal opened

    readonly property real radius: Qv.cardRadius
    readonly property bool hasCover: post.cover !== ""

    objectName: "news-" + post.postId
    implicitHeight: body.implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: post.title
    Accessible.description: post.when
    Accessible.onPressAction: root.opened()
    Keys.onReturnPressed: root.opened()
    Keys.onSpacePressed: root.opened()

    Pressable {
        anchors.fill: parent
        tappable: true
        onTapped: root.opened()

        Item {
            CardShadow {
                anchors.fill: parent
                radius: root.radius
                strength: 0.8
            }
            Rectangle {
                objectName: "news-card-box"
                anchors.fill: parent
                radius: root.radius
                color: root.post.unread ? Qt.tint("white", Qt.rgba(Qv.violetSoft.r, Qv.violetSoft.g,
                    Qv.violetSoft.b, 0.55)) : "white"
                border.width: root.activeFocus ? 2 : 0
                border.color: Qv.violet
            }
            Column {
                id: body
                width: parent.width

                // The cover's lower corners are cut off square by the clip.
                Item {
                    visible: root.hasCover && !root.compact
                    width: parent.width
                    height: visible ? width / 2 : 0
                    clip: true

                    NetPicture {
                        objectName: "news-cover"
                        width: parent.width
                        height: parent.height + root.radius
                        radius: root.radius
                        url: root.post.cover
                        icon: "image_rounded"
                    }
                }
                Item {
                    width: parent.width
                    implicitHeight: Math.max(texts.implicitHeight, thumb.visible ? thumb.height : 0) + 28

                    Column {
                        id: texts
                        x: 14
                        y: 14
                        width: parent.width - 28 - (thumb.visible ? thumb.width + 12 : 0)
                        spacing: 4

                        BidiText {
                            objectName: "news-title"
                            width: parent.width
                            text: root.post.title
                            textStyle: Qv.TitleMedium
                            fontWeight: root.post.unread ? 800 : 600
                            maxLines: 2
                        }
                        BidiText {
                            visible: root.post.body !== ""
                            width: parent.width
                            text: root.post.body
                            textStyle: Qv.BodySmall
                            color: Qv.muted
                            maxLines: root.compact ? 2 : 3
                        }
                        NewsCardMeta {
                            width: parent.width
                            topPadding: 6
                            post: root.post
                        }
                    }
                    NetPicture {
                        id: thumb
                        objectName: "news-thumb"
                        visible: root.hasCover && root.compact
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        y: 14
                        width: 72
                        height: 72
                        radius: 12
                        url: root.post.cover
                        icon: "image_rounded"
                    }
                }
            }
        }
    }
}
