import QtQuick
import Quorvel

// The end of a brain-break round. A relax game says it is done, calmly. A
// scored game shows its score (the server's once it has judged the round,
// the player's own until then), the best score, why a round was not counted,
// that the round is being checked, or that the result could not be sent
// with "Send again". Then "Play again" and "Done".
Column {
    id: root

    required property BrainBreakPlayController controller

    objectName: "game-end"
    spacing: 10

    component WhiteText: QvText {
        width: parent ? parent.width : 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: "white"
    }

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: root.controller.calm ? "spa_rounded" : (root.controller.newBest ? "emoji_events_rounded"
            : "timer_rounded")
        size: 84
        color: root.controller.calm ? GameLook.aqua : GameLook.amber
    }
    WhiteText {
        objectName: root.controller.calm ? "game-calm" : "game-headline"
        text: root.controller.calm ? qsTr("Nicely done") : (root.controller.newBest ? qsTr("New personal best!")
            : qsTr("Time's up!"))
        textStyle: Qv.HeadlineMedium
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    WhiteText {
        visible: root.controller.calm
        text: qsTr("Your mind is fresh again. Back to learning?")
        textStyle: Qv.BodyLarge
        color: Qt.rgba(1, 1, 1, 0.7)
    }
    WhiteText {
        visible: !root.controller.calm
        text: qsTr("Your score")
        textStyle: Qv.LabelLarge
        color: Qt.rgba(1, 1, 1, 0.7)
    }
    WhiteText {
        objectName: "game-final-score"
        visible: !root.controller.calm
        text: root.controller.score
        textStyle: Qv.DisplaySmall
        fontWeight: Font.Bold
    }
    WhiteText {
        objectName: "game-best"
        visible: !root.controller.calm && root.controller.hasBest
        text: "🏅 " + qsTr("Best %1").arg(root.controller.best)
        textStyle: Qv.TitleMedium
    }
    WhiteText {
        objectName: "game-not-counted"
        visible: !root.controller.calm && root.controller.notCountedReason.length > 0
        text: qsTr("This round could not be counted: ") + root.controller.notCountedReason
        textStyle: Qv.BodyMedium
        color: Qt.rgba(1, 1, 1, 0.7)
    }
    WhiteText {
        objectName: "game-checking"
        visible: !root.controller.calm && root.controller.sending
        text: qsTr("Checking your round…")
        textStyle: Qv.BodyMedium
        color: Qt.rgba(1, 1, 1, 0.7)
    }
    WhiteText {
        objectName: "game-send-failed"
        visible: !root.controller.calm && root.controller.sendFailed
        text: qsTr("Your result could not be sent. Check your internet and try again.")
        textStyle: Qv.BodyMedium
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }
    QvButton {
        objectName: "game-send-again"
        visible: !root.controller.calm && root.controller.sendFailed
        anchors.horizontalCenter: parent.horizontalCenter
        kind: "text"
        labelColor: "white"
        text: qsTr("Send again", "a game's result")
        Accessible.name: text
        onClicked: root.controller.send()
    }
    Item {
        width: 1
        height: 14
    }
    QvButton {
        objectName: "game-again"
        width: root.width
        height: 52
        text: qsTr("Play again")
        Accessible.name: text
        onClicked: root.controller.playAgain()
    }
    QvButton {
        objectName: "game-done"
        anchors.horizontalCenter: parent.horizontalCenter
        kind: "text"
        labelColor: "white"
        text: qsTr("Done", "leaving a game")
        Accessible.name: text
        onClicked: root.controller.leave()
    }
}
