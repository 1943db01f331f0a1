import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel

// Playing one challenge drop ("/challenge/:dropId"), on its dark ground:
// ready, the questions or the game, and the result. While it is played,
// Back and every jump away ask first, as leaving ends the challenge.
PageScaffold {
    id: root

    // The route's drop.
    required property string dropId
    readonly property alias controller: flow

    objectName: "challengeScreen"
    title: qsTr("Challenge")
    barShown: false
    holdsBack: flow.playing
    onBackHeld: root.confirmLeave(null)
    onHoldsBackChanged: {
        if (root.holdsBack)
            root.router.holdLeaving(root);
        else
            root.router.releaseLeaving(root);
    }
    Component.onDestruction: root.router.releaseLeaving(root)

    // Leaving while playing ends the challenge: asked first. On yes the
    // result view shows the ended form, or `location` opens when a jump
    // elsewhere asked.
    function confirmLeave(location) {
        if (!flow.playing) {
            if (location)
                root.router.go(location);
            else
                flow.close();
            return;
        }
        Dialogs.confirm(root, qsTr("Leave and end the challenge?"), qsTr("Leave and end"), {
            body: qsTr("You can't come back to it. Your answers so far count; the rest are wrong."),
            no: qsTr("Keep playing"),
            danger: true
        }).then(yes => {
            if (!yes)
                return;
            flow.leave();
            if (location) {
                root.router.releaseLeaving(root);
                root.router.go(location);
            }
        });
    }

    Connections {
        target: root.router
        function onLeaveAsked(holder, location) {
            // A jump to this very play (its notification, say) leaves nothing.
            if (holder === root && location !== root.router.location)
                root.confirmLeave(location);
        }
    }

    ChallengePlayController {
        id: flow
        dropId: root.dropId
    }

    ChallengePlayBackdrop {
        anchors.fill: parent
    }

    Item {
        id: stageArea
        // A column of a phone's width, even in a wide window.
        width: Math.min(parent.width - 32, 720)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 16
        anchors.bottomMargin: 16
        readonly property int stage: flow.stage

        BusyIndicator {
            objectName: "loading"
            anchors.centerIn: parent
            visible: stageArea.stage === ChallengePlayController.Loading
            running: visible
            Material.accent: "white"
            Accessible.name: qsTr("Loading")
        }

        Column {
            objectName: "challenge-failed"
            visible: stageArea.stage === ChallengePlayController.Failed
            anchors.centerIn: parent
            width: Math.min(parent.width, 520)
            spacing: 12
            QvCard {
                width: parent.width
                padding: 20
                ErrorView {
                    width: parent.width
                    error: flow.error
                    retryable: true
                    router: root.router
                    onRetry: flow.retry()
                }
            }
            Button {
                id: failedDone
                objectName: "challenge-failed-done"
                anchors.horizontalCenter: parent.horizontalCenter
                flat: true
                text: qsTr("Done")
                contentItem: QvText {
                    text: failedDone.text
                    color: "white"
                    textStyle: Qv.LabelLarge
                    wrapMode: Text.NoWrap
                    Accessible.ignored: true
                }
                Accessible.name: text
                onClicked: flow.close()
            }
        }

        Loader {
            anchors.fill: parent
            active: stageArea.stage === ChallengePlayController.Ready
            sourceComponent: ChallengePlayReady {
                subtitle: flow.readySubtitle
            }
        }

        Loader {
            anchors.fill: parent
            active: stageArea.stage === ChallengePlayController.Question
                    || stageArea.stage === ChallengePlayController.Reveal
            sourceComponent: ChallengePlayBoard {
                play: flow
                onCloseAsked: root.confirmLeave(null)
            }
        }

        Loader {
            anchors.fill: parent
            active: stageArea.stage === ChallengePlayController.Game
            focus: active
            sourceComponent: GamePlayer {
                focus: true
                round: flow.round
                title: flow.gameTitle
                onDone: events => flow.finishGame(events)
                onClose: root.confirmLeave(null)
            }
        }

        Column {
            objectName: "challenge-sending"
            visible: stageArea.stage === ChallengePlayController.Sending
            anchors.centerIn: parent
            spacing: 12
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                running: parent.visible
                Material.accent: "white"
                Accessible.ignored: true
            }
            QvText {
                color: Qt.rgba(1, 1, 1, 0.72)
                wrapMode: Text.NoWrap
                text: qsTr("Checking your round…")
            }
        }

        Loader {
            anchors.fill: parent
            active: stageArea.stage === ChallengePlayController.Done
            sourceComponent: ChallengePlayDone {
                play: flow
            }
        }
    }
}
