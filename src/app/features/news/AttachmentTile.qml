import QtQuick
import Quorvel

// One attachment that is not a photo. A video or hosted video with a picture
// shows as that picture at 16:9 under a veil with a play disc (an hourglass
// while it cannot be opened) and its title and subtitle along the bottom;
// everything else as a card with its kind's badge, title, subtitle and an
// arrow. A tap says `opened`.
Item {
    id: root

    required property newsAttachmentRow attachment
    readonly property bool pictured: attachment.picture !== ""

    signal opened()

    objectName: "news-attachment-" + attachment.id
    implicitHeight: pictured ? Math.round(width * 9 / 16) : card.implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: attachment.subtitle === "" ? attachment.title : attachment.title + ", " + attachment.subtitle
    Accessible.onPressAction: opened()
    Keys.onReturnPressed: opened()
    Keys.onSpacePressed: opened()

    Pressable {
        anchors.fill: parent
        visible: root.pictured
        tappable: root.pictured
        onTapped: root.opened()

        Item {
            Rectangle {
                id: frame
                anchors.fill: parent
                radius: 14
                color: Qv.violetSoft
                border.width: root.activeFocus ? 2 : 0
                border.color: Qv.violet

                NetPicture {
                    anchors.fill: parent
                    radius: 14
                    url: root.pictured ? root.attachment.picture : ""
                    icon: "play_circle"
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 14
                    color: Qt.rgba(0, 0, 0, 0.2)
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 58
                    height: 58
                    radius: 29
                    color: root.attachment.available ? root.attachment.color : Qt.rgba(0, 0, 0, 0.45)
                    Icon {
                        anchors.centerIn: parent
                        name: root.attachment.available ? "play_arrow" : "hourglass_empty"
                        size: 30
                        color: "white"
                    }
                }
                QvText {
                    x: 12
                    width: parent.width - 24
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 10
                    text: root.attachment.title + " · " + root.attachment.subtitle
                    textStyle: Qv.TitleSmall
                    color: "white"
                    style: Text.Raised
                    styleColor: Qt.rgba(0, 0, 0, 0.45)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    wrapMode: Text.NoWrap
                    Accessible.ignored: true
                }
            }
        }
    }
    QvCard {
        id: card
        width: parent.width
        visible: !root.pictured
        padding: 12
        tappable: !root.pictured
        activeFocusOnTab: false
        onTapped: root.opened()

        Item {
            implicitHeight: Math.max(44, words.implicitHeight)

            IconBadge {
                id: badge
                anchors.verticalCenter: parent.verticalCenter
                icon: root.attachment.icon
                tone: root.attachment.color
                size: 44
            }
            Column {
                id: words
                x: badge.width + 12
                width: parent.width - x - 28
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                BidiText {
                    width: parent.width
                    text: root.attachment.title
                    textStyle: Qv.TitleSmall
                    maxLines: 2
                }
                QvText {
                    width: parent.width
                    visible: text !== ""
                    text: root.attachment.subtitle
                    textStyle: Qv.BodySmall
                    color: root.attachment.available ? Qv.muted : Qv.coral
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    wrapMode: Text.NoWrap
                }
            }
            Icon {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                name: root.attachment.outside ? "open_in_new" : "chevron_right"
                size: 18
                color: Qv.faint
            }
        }
    }
}
