import QtQuick
import Quorvel

// The live test over the whole app: above the routed pages, it shows exactly
// one of the invitation, nothing (no session: the page beneath gets every
// input), the result, or the running test laid out for where the student
// is (`location`, the router's) and the window's size. While it exists it
// owns the test's answer keys and its lag reports, shows the test's errors
// once and asks before the student leaves a running test.
Item {
    id: root

    property LiveTestController controller
    property string location

    readonly property bool inSession: !!controller && controller.inSession
    // "invite", "none", "result" or "run".
    readonly property string shows: {
        if (!controller || (!inSession && !controller.hasInvite))
            return "none";
        if (!inSession)
            return "invite";
        return controller.hasFinished || controller.cancelled ? "result" : "run";
    }
    readonly property string mode: LiveTestLayerHelpers.mode(location, width, height)
    readonly property bool waiting: !!controller && (controller.joining || !controller.hasQuestion || controller.questionState === "NONE")
    readonly property string questionId: controller && controller.hasQuestion ? controller.question.questionId : ""
    // The student folded the question into the pill; a new question opens
    // unfolded.
    property bool folded: false
    property string lastError

    onQuestionIdChanged: folded = false

    function leave() {
        if (controller.hasFinished || controller.cancelled) {
            controller.leaveTest();
            return;
        }
        Dialogs.confirm(root, qsTr("Leave the live test?"), qsTr("Leave"), {
            body: qsTr("You can join again from Tests while it is running."),
            danger: true
        }).then(yes => {
            if (yes)
                root.controller.leaveTest();
        });
    }

    LiveTestKeys {
        controller: root.controller
    }
    LiveTestBeat {
        controller: root.controller
    }
    // Each new error shows once in the app's snack bar and is then cleared.
    Connections {
        target: root.controller
        function onChanged() {
            const error = root.controller.error;
            const before = root.lastError;
            root.lastError = error;
            if (error !== "" && error !== before) {
                Kit.showKeyedMessage(error, "live-test-error");
                root.controller.clearError();
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: root.shows === "invite"
        sourceComponent: LiveJoinPopup {
            controller: root.controller
        }
    }
    Loader {
        anchors.fill: parent
        active: root.shows === "result"
        sourceComponent: LiveResultView {
            controller: root.controller
            onDoneRequested: root.controller.leaveTest()
        }
    }
    Loader {
        anchors.fill: parent
        active: root.shows === "run" && root.mode === "page"
        sourceComponent: LiveTestPage {
            controller: root.controller
            waiting: root.waiting
            onLeaveRequested: root.leave()
        }
    }
    Loader {
        x: 12
        width: parent.width - 24
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        active: root.shows === "run" && root.mode !== "page" && (root.waiting || root.folded)
        sourceComponent: LiveTestPill {
            controller: root.controller
            canOpen: !root.waiting
            onOpenRequested: root.folded = false
            onLeaveRequested: root.leave()
        }
    }
    Loader {
        anchors.fill: parent
        active: root.shows === "run" && root.mode !== "page" && !root.waiting && !root.folded
        sourceComponent: root.mode === "desk" ? deskCard : root.mode === "band" ? band : dock
    }

    Component {
        id: deskCard

        Item {
            CardShadow {
                anchors.fill: card
                radius: card.radius
                strength: 3
            }
            Rectangle {
                id: card
                objectName: "live-test-desk"
                readonly property real maximumHeight: Math.min(root.height * 0.5, 380)
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                width: Math.min(parent.width - 32, 920)
                height: deskPanel.implicitHeight > 0 ? Math.min(deskPanel.implicitHeight, maximumHeight) : maximumHeight
                radius: 12
                color: Qt.rgba(LiveTestLook.deep.r, LiveTestLook.deep.g, LiveTestLook.deep.b, 0.96)
                clip: true

                MouseArea {
                    anchors.fill: parent
                    onWheel: wheel => wheel.accepted = true
                }
                LiveQuestionPanel {
                    id: deskPanel
                    anchors.fill: parent
                    controller: root.controller
                    columns: 2
                    foldable: true
                    onFoldRequested: root.folded = true
                }
            }
        }
    }
    Component {
        id: band

        Item {
            LiveTestBand {
                anchors.bottom: parent.bottom
                width: parent.width
                maximumHeight: Math.min(root.height * 0.62, 320)
                contentHeight: bandPanel.implicitHeight

                LiveQuestionPanel {
                    id: bandPanel
                    anchors.fill: parent
                    controller: root.controller
                    columns: 2
                    foldable: true
                    onFoldRequested: root.folded = true
                }
            }
        }
    }
    Component {
        id: dock

        Item {
            Rectangle {
                objectName: "live-test-dock"
                // Under the class's video, which fills the width at 16:9
                // below its header.
                y: Math.min(48 + root.width * 9 / 16, root.height * 0.5)
                width: parent.width
                height: parent.height - y
                color: LiveTestLook.deep

                MouseArea {
                    anchors.fill: parent
                    onWheel: wheel => wheel.accepted = true
                }
                LiveQuestionPanel {
                    anchors.fill: parent
                    controller: root.controller
                    columns: 1
                    foldable: true
                    onFoldRequested: root.folded = true
                }
            }
        }
    }
}
