import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Quorvel

// The Today tab's challenge entry: the gold winner card while a prize won
// in the last seven days is at hand, then the card of the running
// challenges, warm with "Play now" while a drop is open, else dark with the
// next drop or the student's rank and a trophy to the leaderboard. Takes no
// room when it has neither.
Item {
    id: root

    property real leftInset: 20
    property real rightInset: 20
    property real topInset: 0
    property real bottomInset: 14
    readonly property alias controller: card
    readonly property real radius: Adaptive.desktopLayout ? 8 : 18

    visible: card.shown
    implicitHeight: visible ? column.implicitHeight + topInset + bottomInset : 0

    ChallengeCardController {
        id: card
        // Not the card's own visibility, which follows what it shows: the
        // place it stands in (a hidden tab) and the window decide.
        active: root.parent !== null && root.parent.visible
                && root.Window.visibility !== Window.Minimized
                && root.Window.visibility !== Window.Hidden
    }

    Column {
        id: column
        x: root.leftInset
        y: root.topInset
        width: root.width - root.leftInset - root.rightInset
        spacing: 12

        ChallengeWinnerCard {
            width: column.width
            visible: card.winnerShown
            radius: root.radius
            icon: card.winnerIcon
            text: card.winnerText
            challengeName: card.winnerChallenge
            onTapped: card.openRewards()
        }

        Item {
            id: challengeCard
            objectName: "challenge-card"
            width: column.width
            visible: card.cardShown
            implicitHeight: body.implicitHeight + 32
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: card.line1 + ", " + card.line2
            Accessible.description: card.line3
            Accessible.onPressAction: card.open()
            Keys.onReturnPressed: card.open()
            Keys.onSpacePressed: card.open()

            Pressable {
                anchors.fill: parent
                tappable: true
                onTapped: card.open()

                Item {
                    CardShadow {
                        anchors.fill: parent
                        radius: root.radius
                        strength: card.live ? 1.6 : 1
                    }
                    ChallengeGradient {
                        anchors.fill: parent
                        radius: root.radius
                        visible: card.live
                        start: Qv.coral
                        end: Qv.amber
                        twoColours: true
                    }
                    ChallengeGradient {
                        anchors.fill: parent
                        radius: root.radius
                        visible: !card.live
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: root.radius
                        color: "transparent"
                        border.width: challengeCard.activeFocus ? 2 : 0
                        border.color: "white"
                    }
                    Item {
                        id: body
                        x: 16
                        y: 16
                        width: parent.width - 32
                        implicitHeight: Math.max(bolt.height, texts.implicitHeight, action.height)

                        ChallengeBolt {
                            id: bolt
                            anchors.verticalCenter: parent.verticalCenter
                            live: card.live
                            count: card.live ? card.boltCount : 0
                        }
                        Column {
                            id: texts
                            anchors.left: bolt.right
                            anchors.leftMargin: 14
                            anchors.right: action.left
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2

                            QvText {
                                objectName: "challenge-card-line1"
                                width: texts.width
                                text: card.line1
                                textStyle: Qv.LabelMedium
                                color: Qt.rgba(1, 1, 1, 0.85)
                                wrapMode: Text.NoWrap
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                Accessible.ignored: true
                            }
                            QvText {
                                objectName: "challenge-card-line2"
                                width: texts.width
                                text: card.line2
                                textStyle: Qv.TitleMedium
                                fontWeight: 800
                                color: "white"
                                Accessible.ignored: true
                            }
                            QvText {
                                objectName: "challenge-card-line3"
                                width: texts.width
                                text: card.line3
                                textStyle: Qv.BodySmall
                                color: Qt.rgba(1, 1, 1, 0.85)
                                Accessible.ignored: true
                            }
                        }
                        Item {
                            id: action
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: card.live ? play.implicitWidth : trophy.implicitWidth
                            height: card.live ? play.implicitHeight : trophy.implicitHeight

                            Button {
                                id: play
                                objectName: "challenge-play"
                                visible: card.live
                                anchors.centerIn: parent
                                text: qsTr("Play now")
                                leftPadding: 18
                                rightPadding: 18
                                topPadding: 10
                                bottomPadding: 10
                                Accessible.name: text
                                onClicked: card.open()
                                contentItem: Text {
                                    text: play.text
                                    textFormat: Text.PlainText
                                    font: Qv.fontWith(Qv.LabelLarge, 0, 800)
                                    color: Qv.navy
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                }
                                background: Rectangle {
                                    radius: height / 2
                                    color: play.down ? ChallengeLook.codeBox : "white"
                                }

                                LoopGate {
                                    id: pulseGate
                                    item: play
                                }
                                SequentialAnimation on scale {
                                    // Only the gate starts it: it rests after its
                                    // plays until the button comes into view again.
                                    running: pulseGate.running
                                    loops: pulseGate.plays
                                    alwaysRunToEnd: true
                                    NumberAnimation {
                                        from: 1
                                        to: 1.08
                                        duration: 900
                                        easing.type: Easing.InOutQuad
                                    }
                                    NumberAnimation {
                                        from: 1.08
                                        to: 1
                                        duration: 900
                                        easing.type: Easing.InOutQuad
                                    }
                                }
                            }
                            ToolButton {
                                id: trophy
                                objectName: "challenge-leaderboard"
                                visible: !card.live
                                anchors.centerIn: parent
                                Accessible.name: qsTr("Leaderboard")
                                ToolTip.visible: hovered
                                ToolTip.text: qsTr("Leaderboard")
                                ToolTip.delay: 500
                                onClicked: card.open()
                                contentItem: Icon {
                                    name: "emoji_events"
                                    size: 26
                                    color: Qv.amber
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
