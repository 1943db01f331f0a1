import QtQuick
import Quorvel

// One video request in the list: a camera badge (coral while a video can
// go), the title, the deadline line, its chip and a chevron. A tap opens it.
QvCard {
    id: root

    required property string requestId
    required property string title
    required property string when
    required property statusLook look
    required property bool canSend
    required property string route
    signal open

    objectName: "video-request-" + root.requestId
    padding: 14
    radius: Qv.tileRadius
    tappable: true
    onTapped: root.open()
    Accessible.name: root.title
    Accessible.description: root.when !== "" ? root.when + ", " + root.look.text : root.look.text

    Row {
        spacing: 12

        IconBadge {
            id: badge
            icon: "videocam"
            tone: root.canSend ? Qv.coral : Qv.violet
            size: 42
            anchors.verticalCenter: parent.verticalCenter
        }
        Column {
            width: parent.width - badge.width - chevron.width - 2 * parent.spacing
            spacing: 4
            anchors.verticalCenter: parent.verticalCenter
            BidiText {
                width: parent.width
                text: root.title
                textStyle: Qv.TitleSmall
                maxLines: 1
            }
            // Kept when empty (a request without a deadline), so that tiles
            // side by side stand as tall as each other.
            QvText {
                objectName: "video-request-when"
                Accessible.ignored: text === ""
                width: parent.width
                text: root.when
                textStyle: Qv.BodySmall
                color: Qv.muted
            }
            StatusChip {
                objectName: "video-request-chip"
                look: root.look
            }
        }
        Icon {
            id: chevron
            name: "chevron_right"
            size: 22
            color: Qv.muted
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
