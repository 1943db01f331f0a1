import QtQuick
import QtQuick.Controls
import Quorvel

// The one-time listening section: what state the recording is in, and the
// one button the student may press (start, or carry on after a stop).
Rectangle {
    id: root

    required property ListeningController listening
    readonly property int listeningState: listening ? listening.state : ListeningController.Ready
    readonly property bool failed: !!listening && listening.failed

    objectName: "listening-bar"
    implicitHeight: column.implicitHeight + 24
    radius: 16
    color: Qt.rgba(Qv.teal.r, Qv.teal.g, Qv.teal.b, 0.08)

    Column {
        id: column
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 8

        Row {
            spacing: 10
            width: parent.width
            Icon {
                name: "headphones"
                size: 22
                color: Qv.teal
                anchors.verticalCenter: parent.verticalCenter
            }
            Column {
                width: parent.width - 32
                anchors.verticalCenter: parent.verticalCenter
                QvText {
                    text: qsTr("Listening")
                    textStyle: Qv.TitleSmall
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                QvText {
                    objectName: "listening-status"
                    width: parent.width
                    textStyle: Qv.BodySmall
                    color: root.failed ? Qv.danger : Qv.muted
                    text: root.failed ? qsTr("Could not play the recording. Try again.")
                        : root.listeningState === ListeningController.Playing
                          ? qsTr("Playing — answer as you listen") + " · " + root.listening.positionText
                            + (root.listening.durationText !== "" ? " / " + root.listening.durationText : "")
                        : root.listeningState === ListeningController.Finished ? qsTr("The recording has finished.")
                        : qsTr("The recording plays once. You cannot pause it or go back.")
                    Accessible.role: root.failed ? Accessible.AlertMessage : Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
        QvButton {
            objectName: root.listeningState === ListeningController.Ready ? "listening-start" : "listening-resume"
            visible: root.listeningState === ListeningController.Ready || root.listeningState === ListeningController.Resume
            enabled: !!root.listening && !root.listening.starting
            iconName: "play_arrow"
            text: root.listeningState === ListeningController.Ready ? qsTr("Start the recording") : qsTr("Carry on listening")
            onClicked: root.listeningState === ListeningController.Ready ? root.listening.start() : root.listening.play()
        }
        ProgressBar {
            objectName: "listening-progress"
            width: parent.width
            visible: root.listeningState === ListeningController.Playing && root.listening.durationText !== ""
            value: root.listening ? root.listening.progress : 0
            Accessible.name: qsTr("Listening")
        }
    }
}
