import QtQuick
import Quorvel

// One leaderboard row below the podium: the rank, the avatar, the name (with
// "(You)" for the student, whose row is lilac) and the points.
QvCard {
    id: root

    required property boardRow row

    objectName: row.key
    padding: 10
    leftPadding: 12
    rightPadding: 14
    color: row.isMe ? Qv.violetSoft : "white"
    Accessible.name: "#" + row.rank + " " + row.label
    Accessible.description: row.points

    Item {
        implicitHeight: 36

        Text {
            id: rank
            anchors.verticalCenter: parent.verticalCenter
            width: 34
            text: "#" + root.row.rank
            textFormat: Text.PlainText
            font: Qv.fontWith(Qv.LabelLarge, 0, 700)
            color: Qv.muted
            Accessible.ignored: true
        }
        PhotoAvatar {
            id: avatar
            anchors.left: rank.right
            anchors.verticalCenter: parent.verticalCenter
            name: root.row.name
            photoUrl: root.row.photoUrl
            size: 36
            Accessible.ignored: true
        }
        BidiText {
            anchors.left: avatar.right
            anchors.leftMargin: 10
            anchors.right: points.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: root.row.label
            textStyle: Qv.TitleSmall
            maxLines: 1
            Accessible.ignored: true
        }
        Text {
            id: points
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: root.row.points
            textFormat: Text.PlainText
            font: Qv.fontWith(Qv.LabelLarge, 0, 800)
            color: Qv.violet
            Accessible.ignored: true
        }
    }
}
