import QtQuick
import Quorvel

// One update of the inbox: an https picture across the top (or the kind's
// icon badge), the title with its age and an unread dot, the body and the
// action's label. The whole card opens the update.
Item {
    id: root

    required property inboxRow item
    signal open

    objectName: "inbox-" + item.id
    implicitHeight: card.implicitHeight + 10

    QvCard {
        id: card
        x: 20
        y: 5
        width: root.width - 40
        padding: 14
        tappable: true
        color: root.item.read ? "white" : Qv.violetSoft
        Accessible.name: root.item.title
        Accessible.description: root.item.body
        onTapped: root.open()

        Column {
            spacing: 10

            NetPicture {
                id: picture
                objectName: "inbox-image-" + root.item.id
                visible: root.item.imageUrl !== ""
                width: parent.width
                height: width / 2
                radius: 12
                url: root.item.imageUrl
                icon: root.item.icon
                color: Qt.rgba(root.item.colour.r, root.item.colour.g, root.item.colour.b, 0.12)
            }
            Item {
                width: parent.width
                implicitHeight: Math.max(badge.visible ? badge.height : 0, texts.implicitHeight)

                IconBadge {
                    id: badge
                    visible: root.item.imageUrl === ""
                    icon: root.item.icon
                    tone: root.item.colour
                    size: 42
                }
                Column {
                    id: texts
                    anchors.left: badge.visible ? badge.right : parent.left
                    anchors.leftMargin: badge.visible ? 12 : 0
                    anchors.right: parent.right
                    spacing: 4

                    Item {
                        width: parent.width
                        implicitHeight: title.implicitHeight

                        BidiText {
                            id: title
                            anchors.left: parent.left
                            anchors.right: age.left
                            anchors.rightMargin: 8
                            text: root.item.title
                            textStyle: Qv.TitleSmall
                            fontWeight: root.item.read ? Font.DemiBold : Font.ExtraBold
                        }
                        QvText {
                            id: age
                            anchors.right: dot.visible ? dot.left : parent.right
                            anchors.rightMargin: dot.visible ? 6 : 0
                            anchors.top: parent.top
                            text: Kit.timeAgo(root.item.at, Kit.language)
                            textStyle: Qv.LabelSmall
                            color: Qv.muted
                            wrapMode: Text.NoWrap
                        }
                        Rectangle {
                            id: dot
                            objectName: "inbox-unread-" + root.item.id
                            visible: !root.item.read
                            anchors.right: parent.right
                            anchors.verticalCenter: age.verticalCenter
                            width: 9
                            height: 9
                            radius: 4.5
                            color: Qv.coral
                        }
                    }
                    BidiText {
                        visible: root.item.body !== ""
                        width: parent.width
                        text: root.item.body
                        textStyle: Qv.BodyMedium
                        color: Qv.muted
                        maxLines: 3
                    }
                    Row {
                        visible: root.item.buttonText !== ""
                        spacing: 4

                        QvText {
                            text: root.item.buttonText
                            textStyle: Qv.LabelLarge
                            fontWeight: Font.DemiBold
                            color: Qv.violet
                            wrapMode: Text.NoWrap
                        }
                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: root.item.opensLink ? "open_in_new" : "arrow_forward"
                            size: 16
                            color: Qv.violet
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }
}
