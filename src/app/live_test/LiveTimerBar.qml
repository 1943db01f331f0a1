import QtQuick
import Quorvel

// The question's countdown: a bar that empties linearly over the time left
// and the whole seconds beside it, teal, then amber, then coral. It starts
// from the controller's time left when made and again when the question
// opens or closes; a closed question shows an empty bar.
Item {
    id: root

    required property LiveTestController controller
    required property LiveTestViewModel view
    required property bool running
    property real fraction: 0
    readonly property string tone: view.timerTone(fraction)
    readonly property color colour: tone === "teal" ? LiveTestLook.teal
                                  : tone === "amber" ? LiveTestLook.amber : LiveTestLook.coral

    function run() {
        drain.stop();
        const remaining = root.controller.remainingMs();
        fraction = Math.max(0, Math.min(1, remaining / root.view.fullTimeMs));
        if (running && remaining > 0) {
            drain.from = fraction;
            drain.duration = remaining;
            drain.start();
        } else if (!running) {
            fraction = 0;
        }
    }

    implicitHeight: label.implicitHeight
    Component.onCompleted: run()
    onRunningChanged: run()

    NumberAnimation {
        id: drain
        target: root
        property: "fraction"
        to: 0
        easing.type: Easing.Linear
    }

    Rectangle {
        id: track
        anchors.left: parent.left
        anchors.right: label.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        height: 6
        radius: 3
        color: Qt.rgba(1, 1, 1, 0.12)

        Rectangle {
            objectName: "live-test-timer-fill"
            width: track.width * root.fraction
            height: parent.height
            radius: 3
            color: root.colour
        }
    }
    QvText {
        id: label
        objectName: "live-test-seconds"
        anchors.right: parent.right
        width: 40
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.NoWrap
        textStyle: Qv.LabelLarge
        fontWeight: Font.Bold
        color: root.colour
        text: root.view.timerLabel(root.fraction, Kit.language)
    }
}
