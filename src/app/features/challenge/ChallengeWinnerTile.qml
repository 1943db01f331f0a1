import QtQuick
import Quorvel

// One published winner: the place, the name (with "(You)" for the student,
// whose tile is lilac) and the prize in one line.
QvCard {
    id: root

    required property challengeWinner winner

    objectName: "winner-" + winner.position
    padding: 14
    color: winner.isMe ? Qv.violetSoft : "white"
    Accessible.name: "#" + winner.position + " " + winner.name
    Accessible.description: winner.prizeLine

    Item {
        implicitHeight: Math.max(place.implicitHeight, texts.implicitHeight)

        Text {
            id: place
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            text: "#" + root.winner.position
            textFormat: Text.PlainText
            font: Qv.fontWith(Qv.TitleMedium, 0, 800)
            color: Qv.violet
            Accessible.ignored: true
        }
        Column {
            id: texts
            anchors.left: place.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            BidiText {
                width: texts.width
                text: root.winner.name
                textStyle: Qv.TitleSmall
                maxLines: 1
                Accessible.ignored: true
            }
            QvText {
                width: texts.width
                text: root.winner.prizeLine
                textStyle: Qv.BodySmall
                color: Qv.muted
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.ignored: true
            }
        }
    }
}
