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

            Rectangle {
                anchors.centerIn: parent
                width: 260 + 2 * 6
                height: width
                radius: width / 2
                scale: circle.scale
                color: "transparent"
                border.width: 20
                border.color: GameLook.breathGlow
            }
            Rectangle {
                id: circle
                anchors.fill: parent
                radius: width / 2
                scale: Qv.reducedMotion ? 0.8 : breath.scale
                gradient: Gradient {
                    GradientStop { position: 0; color: GameLook.breathFrom }
                    GradientStop { position: 1; color: GameLook.breathTo }
                }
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
