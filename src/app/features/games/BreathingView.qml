import QtQuick
import Quorvel

// Box breathing: a glowing circle that fills and empties with the breath
// (steady at 0.8 under reduced motion), the phase, and its seconds left.
Item {
    id: root

    required property GamePlayerController player

    BreathingModel {
        id: breath
        player: root.player
    }

    Column {
        anchors.centerIn: parent
        spacing: 0

        Item {
            width: 260
            height: 260
            anchors.horizontalCenter: parent.horizontalCenter

            // The soft glow around the circle.
            GameDisc {
                anchors.centerIn: parent
                width: 260 + 2 * 46
                height: width
                scale: circle.scale
                from: GameLook.breathGlow
                to: "transparent"
            }
            GameDisc {
                id: circle
                anchors.fill: parent
                scale: Qv.reducedMotion ? 0.8 : breath.scale
                from: GameLook.breathFrom
                to: GameLook.breathTo
            }
        }
        Item {
            width: 1
            height: 28
        }
        QvText {
            objectName: "breath-phase"
            anchors.horizontalCenter: parent.horizontalCenter
            text: breath.phase === "inhale" ? qsTr("Breathe in") : breath.phase === "exhale" ? qsTr("Breathe out") : qsTr("Hold")
            color: "white"
            textStyle: Qv.HeadlineSmall
            fontWeight: Font.Bold
        }
        QvText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: breath.secondsLeft
            color: Qt.rgba(1, 1, 1, 0.7)
            textStyle: Qv.TitleLarge
            fontWeight: Font.Light
        }
    }
}
