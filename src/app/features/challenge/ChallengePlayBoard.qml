import QtQuick
import QtQuick.Controls
import Quorvel

// A question of the play, open or judged: the close button, where the play
// stands and the score; the bar of questions done; the countdown ring with
// the streak; the question with its media and options; the verdict.
Item {
    id: root

    required property ChallengePlayController play
    signal closeAsked

    objectName: "challenge-board"

    Item {
        id: header
        width: parent.width
        height: 56

        Button {
            id: closeButton
            objectName: "challenge-close"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 44
            implicitHeight: 44
            padding: 0
            hoverEnabled: true
            contentItem: Icon {
                name: "close_rounded"
                size: 24
                color: "white"
            }
            background: Rectangle {
                radius: 22
                color: closeButton.down ? Qt.rgba(1, 1, 1, 0.2) : closeButton.hovered ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
            }
            Accessible.name: qsTr("Leave the challenge")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Leave the challenge")
            ToolTip.delay: 500
            onClicked: root.closeAsked()
        }
        QvText {
            objectName: "challenge-question-label"
            anchors.centerIn: parent
            color: "white"
            textStyle: Qv.TitleSmall
            fontWeight: Font.Bold
            wrapMode: Text.NoWrap
            text: root.play.questionLabel
            Accessible.role: Accessible.Heading
        }
        ChallengePlayScorePill {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            score: root.play.score
        }
    }

    Rectangle {
        id: bar
        objectName: "challenge-progress"
        anchors.top: header.bottom
        anchors.topMargin: 6
        width: parent.width
        height: 6
        radius: 3
        color: Qt.rgba(1, 1, 1, 0.12)
        Rectangle {
            width: parent.width * root.play.progress
            height: parent.height
            radius: 3
            color: Qv.mint
            Behavior on width {
                NumberAnimation {
                    duration: 320
                }
            }
        }
    }

    Item {
        id: timerRow
        anchors.top: bar.bottom
        anchors.topMargin: 16
        width: parent.width
        height: 76

        ProgressRing {
            id: ring
            objectName: "challenge-timer"
            anchors.centerIn: parent
            size: 76
            strokeWidth: 8
            trackColor: Qt.rgba(1, 1, 1, 0.2)
            value: root.play.ringShare
            colors: root.play.ringWarns ? [Qv.coral, Qv.amber] : [Qv.mint, Qv.teal]
            Accessible.role: Accessible.StaticText
            Accessible.name: root.play.answered ? root.play.verdictHeadline
                                                : qsTr("Seconds left: %1").arg(root.play.ringText)

            QvText {
                objectName: "challenge-timer-text"
                anchors.centerIn: parent
                color: "white"
                textStyle: Qv.TitleLarge
                fontWeight: Font.ExtraBold
                wrapMode: Text.NoWrap
                text: root.play.ringText
                Accessible.ignored: true
            }
        }
        ChallengePlayStreakFlame {
            anchors.left: ring.right
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            visible: root.play.streak > 1
            streak: root.play.streak
            text: root.play.streakText
        }
    }

    Flickable {
        id: body
        anchors.top: timerRow.bottom
        anchors.topMargin: 16
        anchors.bottom: verdictSlot.top
        anchors.bottomMargin: 8
        width: parent.width
        clip: true
        contentHeight: column.implicitHeight + 8
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            // Room for the right answer's tile to grow.
            x: 12
            width: body.width - 24
            spacing: 10

            ChallengePlayMedia {
                width: parent.width
                visible: root.play.hasMedia && implicitHeight > 0
                height: visible ? implicitHeight : 0
                url: root.play.mediaUrl
                isVideo: root.play.mediaIsVideo
            }
            Item {
                width: 1
                height: 4
                visible: root.play.hasMedia
            }
            QvText {
                objectName: "challenge-q-" + root.play.questionId
                width: parent.width
                color: "white"
                textStyle: Qv.TitleLarge
                fontWeight: Font.Bold
                lineHeight: 1.35
                horizontalAlignment: Text.AlignHCenter
                text: root.play.questionText
                Accessible.role: Accessible.Heading
            }
            Item {
                width: 1
                height: 6
            }
            Repeater {
                model: root.play.options
                delegate: ChallengePlayOptionTile {
                    required property challengeOptionEntry modelData
                    objectName: "challenge-option-" + modelData.id
                    width: column.width
                    letter: modelData.letter
                    text: modelData.text
                    look: modelData.state
                    locked: root.play.locked
                    onTapped: root.play.answer(modelData.id)
                }
            }
        }
    }

    Item {
        id: verdictSlot
        anchors.bottom: parent.bottom
        width: parent.width
        height: 56

        Loader {
            anchors.fill: parent
            // A new verdict is a new item, so each one pops in.
            sourceComponent: root.play.verdictKey !== "" ? verdict : null
            opacity: item ? 1 : 0
            Behavior on opacity {
                NumberAnimation {
                    duration: 320
                }
            }
        }
        Component {
            id: verdict
            ChallengePlayVerdict {
                correct: root.play.verdictCorrect
                headline: root.play.verdictHeadline
                points: root.play.verdictPoints
                detail: root.play.verdictDetail
            }
        }
    }
}
