import QtQuick
import Quorvel

// One challenge on the list: the trophy, its name over its status line (green
// while running), the student's rank, what it awards and "Play now" while a
// drop is open. A tap says `open`; "Play now" says `play`.
QvCard {
    id: root

    required property challengeTile tile
    signal open
    signal play

    objectName: "challenge-" + tile.challengeId
    padding: 16
    radius: Adaptive.desktopLayout ? 8 : 18
    tappable: true
    Accessible.name: tile.name
    Accessible.description: tile.statusLine + (tile.rank !== "" ? ", " + tile.rank : "")
        + (tile.winLine !== "" ? ", " + tile.winLine : "")
    onTapped: root.open()

    Column {
        spacing: 10

        Item {
            width: parent.width
            implicitHeight: Math.max(trophy.implicitHeight, heading.implicitHeight, rank.visible ? rank.height : 0)

            Text {
                id: trophy
                anchors.verticalCenter: parent.verticalCenter
                text: "🏆"
                textFormat: Text.PlainText
                font.pixelSize: 26
                Accessible.ignored: true
            }
            Column {
                id: heading
                anchors.left: trophy.right
                anchors.leftMargin: 12
                anchors.right: rank.visible ? rank.left : parent.right
                anchors.rightMargin: rank.visible ? 8 : 0
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                BidiText {
                    objectName: "challenge-name"
                    width: heading.width
                    text: root.tile.name
                    textStyle: Qv.TitleSmall
                    maxLines: 2
                    Accessible.ignored: true
                }
                QvText {
                    objectName: "challenge-status"
                    width: heading.width
                    text: root.tile.statusLine
                    textStyle: Qv.BodySmall
                    fontWeight: 600
                    color: root.tile.running ? ChallengeLook.running : ChallengeLook.idle
                    Accessible.ignored: true
                }
            }
            Pill {
                id: rank
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.tile.rank !== ""
                label: root.tile.rank
                icon: "emoji_events"
                textColor: Qv.violet
                small: false
                Accessible.ignored: true
            }
        }
        QvText {
            objectName: "challenge-prizes"
            width: parent.width
            visible: root.tile.winLine !== ""
            text: root.tile.winLine
            textStyle: Qv.BodySmall
            color: Qv.muted
            maximumLineCount: 2
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        QvButton {
            objectName: "challenge-play-" + root.tile.challengeId
            visible: root.tile.playDropId !== ""
            text: qsTr("Play now")
            iconName: "bolt"
            fill: Qv.coral
            Accessible.description: root.tile.name
            onClicked: root.play()
        }
    }
}
