import QtQuick
import Quorvel

// Plays one round: the bar (close, title, live score, sound switch), the
// time bar, then the count-in or the round's board; an unscored round says
// it has no score. The host lays it over its dark page, gives it the round
// and its title, and takes `done` (once, with the events and the score) and
// `close` (the close button; the player does not end itself). Given the
// focus, it passes it to the board (quick maths takes typed keys).
FocusScope {
    id: root
    objectName: "game-player"

    property alias round: game.round
    property string title
    // The player's controller: its clock (`frameClock`) for a host that
    // pictures a round at a chosen moment.
    readonly property GamePlayerController controller: game

    signal done(gameEvents events, int score)
    signal close

    GamePlayerController {
        id: game
        onDone: (events, score) => root.done(events, score)
    }

    Column {
        id: top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 12

        Row {
            width: parent.width
            height: 44
            spacing: 10

            GlassButton {
                objectName: "game-close"
                icon: "close_rounded"
                tooltip: qsTr("Close")
                onTapped: root.close()
            }
            QvText {
                width: parent.width - 44 - 10 - (scorePill.visible ? scorePill.width + 10 : 0) - 44 - 10
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                color: "white"
                textStyle: Qv.TitleMedium
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.role: Accessible.Heading
            }
            Rectangle {
                id: scorePill
                objectName: "game-score"
                visible: game.scored && game.stage !== "unusable"
                anchors.verticalCenter: parent.verticalCenter
                width: scoreText.implicitWidth + 24
                height: 32
                radius: 16
                color: Qt.rgba(1, 1, 1, 0.14)
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Score %1").arg(game.shownScore)

                QvText {
                    id: scoreText
                    anchors.centerIn: parent
                    text: game.shownScore
                    color: GameLook.amber
                    textStyle: Qv.TitleSmall
                    fontWeight: Font.Bold
                    Accessible.ignored: true
                }
            }
            GameMuteButton {
                feedback: game.feedback
            }
        }

        Rectangle {
            objectName: "game-clock"
            visible: game.stage !== "waiting" && game.stage !== "unusable"
            width: parent.width
            height: 8
            radius: 4
            color: Qt.rgba(1, 1, 1, 0.12)
            Accessible.ignored: true

            Rectangle {
                width: parent.width * game.timeLeft
                height: parent.height
                radius: 4
                color: game.timeLow ? GameLook.coral : GameLook.aqua
            }
        }
    }

    Item {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: top.bottom
        anchors.bottom: footer.visible ? footer.top : parent.bottom
        anchors.margins: 16

        GameCountIn {
            anchors.centerIn: parent
            visible: game.stage === "counting"
            count: game.count
        }

        GameUnusable {
            anchors.fill: parent
            visible: game.stage === "unusable"
            onLeave: game.leave()
        }

        Loader {
            anchors.fill: parent
            focus: true
            active: game.board !== "" && game.stage !== "counting"
            sourceComponent: {
                switch (game.board) {
                case "memory": return memoryBoard;
                case "schulte": return schulteBoard;
                case "quickMath": return quickMathBoard;
                case "pattern": return patternBoard;
                case "odd": return oddBoard;
                case "breathing": return breathingView;
                default: return bubbleView;
                }
            }
        }
    }

    QvText {
        id: footer
        visible: game.stage !== "waiting" && game.stage !== "unusable" && !game.scored
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("No score — just breathe and enjoy.")
        color: Qt.rgba(1, 1, 1, 0.6)
        textStyle: Qv.BodySmall
    }

    Component {
        id: memoryBoard
        MemoryBoard { player: game }
    }
    Component {
        id: schulteBoard
        SchulteBoard { player: game }
    }
    Component {
        id: quickMathBoard
        QuickMathBoard { player: game }
    }
    Component {
        id: patternBoard
        PatternBoard { player: game }
    }
    Component {
        id: oddBoard
        OddBoard { player: game }
    }
    Component {
        id: breathingView
        BreathingView { player: game }
    }
    Component {
        id: bubbleView
        BubblePopView { player: game }
    }
}
