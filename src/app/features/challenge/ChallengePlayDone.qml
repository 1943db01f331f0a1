import QtQuick
import QtQuick.Controls
import Quorvel

// The end of a play: confetti unless it ended early, the score counting up,
// how it went, the rank with its move, and the ways on: the next drop, the
// leaderboard, or back.
Item {
    id: root

    required property ChallengePlayController play

    objectName: "challenge-done"

    component WideButton: Button {
        id: button
        required property color fill
        required property color ink
        property string iconName
        implicitHeight: 50
        hoverEnabled: true
        Accessible.name: text
        contentItem: Item {
            implicitHeight: 24
            Row {
                anchors.centerIn: parent
                spacing: 8
                Icon {
                    visible: button.iconName !== ""
                    name: button.iconName
                    size: 20
                    color: button.ink
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    width: Math.min(implicitWidth, button.availableWidth - (button.iconName !== "" ? 28 : 0))
                    anchors.verticalCenter: parent.verticalCenter
                    text: button.text
                    font: Qv.font(Qv.LabelLarge)
                    color: button.ink
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
            }
        }
        background: Rectangle {
            radius: 14
            color: button.fill
            opacity: button.down ? 0.85 : 1
        }
    }

    Loader {
        anchors.fill: parent
        active: !root.play.ended && !Qv.reducedMotion
        sourceComponent: Confetti {}
    }

    Flickable {
        id: body
        anchors.fill: parent
        contentHeight: Math.max(height, column.implicitHeight + 48)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: Math.min(body.width - 48, 480)
            x: (body.width - width) / 2
            y: Math.max(24, (body.height - implicitHeight) / 2)
            spacing: 12

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: root.play.ended ? "timer_off_rounded" : "emoji_events_rounded"
                size: 84
                color: root.play.ended ? Qv.coral : Qv.amber
            }
            QvText {
                objectName: "challenge-done-title"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: "white"
                textStyle: Qv.HeadlineSmall
                fontWeight: Font.Bold
                text: root.play.ended ? qsTr("Challenge ended") : qsTr("Challenge complete!")
                Accessible.role: Accessible.Heading
            }
            QvText {
                width: parent.width
                visible: root.play.ended
                horizontalAlignment: Text.AlignHCenter
                color: Qt.rgba(1, 1, 1, 0.72)
                text: root.play.endedNote
            }
            QvText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Qt.rgba(1, 1, 1, 0.72)
                textStyle: Qv.LabelLarge
                text: qsTr("Score")
            }
            CountUp {
                objectName: "challenge-score"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Qv.amber
                textStyle: Qv.DisplaySmall
                fontWeight: Font.Black
                value: root.play.finalScore
            }
            QvText {
                objectName: root.play.resultIsGame ? "challenge-game-score" : "challenge-result"
                width: parent.width
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                color: "white"
                textStyle: Qv.BodyLarge
                text: root.play.resultLine
            }
            QvText {
                width: parent.width
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                color: "white"
                textStyle: Qv.BodyMedium
                text: root.play.bestStreakLine
            }
            Rectangle {
                objectName: "challenge-rank"
                visible: root.play.rankLine !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                width: rankRow.implicitWidth + 28
                height: rankRow.implicitHeight + 16
                radius: 12
                color: Qt.rgba(1, 1, 1, 0.12)
                Accessible.role: Accessible.StaticText
                Accessible.name: rankText.text + (root.play.rankMove !== "" ? " " + root.play.rankMove : "")
                Row {
                    id: rankRow
                    anchors.centerIn: parent
                    spacing: 8
                    QvText {
                        id: rankText
                        color: "white"
                        textStyle: Qv.TitleSmall
                        fontWeight: Font.Bold
                        wrapMode: Text.NoWrap
                        text: root.play.rankLine
                        Accessible.ignored: true
                    }
                    QvText {
                        objectName: "challenge-rank-move"
                        visible: text !== ""
                        color: root.play.rankUp ? Qv.mint : Qv.coral
                        textStyle: Qv.TitleSmall
                        fontWeight: Font.Bold
                        wrapMode: Text.NoWrap
                        text: root.play.rankMove
                        Accessible.ignored: true
                    }
                }
            }
            Item {
                width: 1
                height: 8
            }
            WideButton {
                objectName: "challenge-next"
                width: parent.width
                visible: root.play.nextDropId !== ""
                fill: Qv.amber
                ink: Qv.navy
                iconName: "bolt_rounded"
                text: root.play.nextLabel
                onClicked: root.play.openNext()
            }
            WideButton {
                objectName: "challenge-see-leaderboard"
                width: parent.width
                fill: "white"
                ink: Qv.navy
                text: qsTr("See leaderboard")
                onClicked: root.play.openLeaderboard()
            }
            WideButton {
                objectName: "challenge-done-close"
                width: parent.width
                fill: "transparent"
                ink: "white"
                text: qsTr("Done")
                onClicked: root.play.close()
            }
        }
    }
}
