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

    AsyncView {
        id: view
        anchors.fill: parent
        hasValue: attempt.phase === AttemptScreenController.Running
                  || attempt.phase === AttemptScreenController.Finished
        // A test that could not start offers no retry: the student leaves.
        error: attempt.phase === AttemptScreenController.Failed ? attempt.error : null
        router: StudentApp.router
        loadingView: Component {
            Item {
                BusyIndicator {
                    anchors.centerIn: parent
                    running: true
                    Accessible.name: qsTr("Loading")
                }
            }
        }
        delegate: Component {
            ContentWidth {
                maxWidth: attempt.ielts ? 1400 : 860

                AttemptBody {
                    controller: attempt
                    onLeaveAsked: attempt.checkLeave()
                }
            }
        }
    }
    QvButton {
        objectName: "attempt-close"
        x: 12
        y: 12
        visible: view.kind === "error"
        kind: "text"
        iconName: "close"
        Accessible.name: qsTr("Leave")
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Leave")
        onClicked: attempt.checkLeave()
    }
}
