import QtQuick
import QtQuick.Controls
import Quorvel

// One timed attempt of a test, one question at a time ("/test/:testId").
// Back, Alt+Left and the mouse's back button lead to Leave while the attempt
// runs: the answers are saved first, then the student is asked.
Rectangle {
    id: root

    required property string testId
    readonly property alias controller: attempt

    function askLeave(unsaved) {
        const body = unsaved === 0
            ? qsTr("Your answers are saved. The timer keeps running.")
            : unsaved === 1
              ? qsTr("1 answer could not be saved. If you leave now, it is lost. The timer keeps running.")
              : qsTr("%1 answers could not be saved. If you leave now, they are lost. The timer keeps running.").arg(unsaved);
        Dialogs.confirm(root, qsTr("Leave the test?"), unsaved === 0 ? qsTr("Leave") : qsTr("Leave anyway"), {
            body: body,
            no: qsTr("Stay"),
            danger: unsaved > 0
        }).then(yes => {
            if (yes)
                attempt.leave();
        });
    }

    objectName: "attemptScreen"
    color: Qv.canvas

    AttemptScreenController {
        id: attempt
        testId: root.testId
        onSubmitFailed: error => Kit.showMessage(Kit.errorText(error, Kit.language))
        onLeaveChecked: unsaved => root.askLeave(unsaved)
    }

    Shortcut {
        sequences: ["Alt+Left", "Back"]
        enabled: root.visible
        onActivated: attempt.checkLeave()
    }
    TapHandler {
        acceptedButtons: Qt.BackButton
        onTapped: attempt.checkLeave()
    }

    BusyIndicator {
        objectName: "loading"
        anchors.centerIn: parent
        visible: attempt.phase === AttemptScreenController.Starting
        running: visible
        Accessible.name: qsTr("Loading")
    }

    Item {
        anchors.fill: parent
        visible: attempt.phase === AttemptScreenController.Failed

        QvButton {
            objectName: "attempt-close"
            x: 12
            y: 12
            kind: "text"
            iconName: "close"
            Accessible.name: qsTr("Leave")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Leave")
            onClicked: attempt.checkLeave()
        }
        ErrorView {
            anchors.fill: parent
            anchors.margins: 24
            error: attempt.error
            router: StudentApp.router
        }
    }

    ContentWidth {
        anchors.fill: parent
        maxWidth: attempt.ielts ? 1400 : 860
        visible: attempt.phase === AttemptScreenController.Running
                 || attempt.phase === AttemptScreenController.Finished

        AttemptBody {
            controller: attempt
            onLeaveAsked: attempt.checkLeave()
        }
    }
}
