import QtQuick
import Quorvel

// Where `Kit.showMessage` texts appear: one floating snack bar at the bottom
// of the window. A new message replaces the one showing (which closes
// first); each closes by itself after four seconds. A message given with a
// key (`Kit.showKeyedMessage`) names the bar by it while it shows;
// `Kit.hideMessage` takes it away early.
Item {
    id: root

    property int displayTime: 4000
    property string pending
    property string pendingKey
    property string key
    property bool hasPending: false
    readonly property string message: label.text
    readonly property bool showing: bar.opacity > 0

    anchors.fill: parent

    Connections {
        target: Kit
        function onMessageRequested(message, key) {
            root.pending = message;
            root.pendingKey = key;
            root.hasPending = true;
            if (bar.state === "shown") {
                bar.state = "";
            } else if (!out.running) {
                root.showPending();
            }
        }
        function onHideRequested() {
            root.hasPending = false;
            bar.state = "";
        }
    }

    function showPending() {
        if (!hasPending)
            return;
        label.text = pending;
        key = pendingKey;
        hasPending = false;
        bar.state = "shown";
        life.restart();
    }

    Timer {
        id: life
        interval: root.displayTime
        onTriggered: bar.state = ""
    }

    Rectangle {
        id: bar
        objectName: root.key !== "" ? root.key : "snackBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: Qv.snackWidth > 0 ? Math.min(Qv.snackWidth, root.width - 32) : root.width - 32
        height: label.implicitHeight + 28
        radius: Qv.controlRadius
        color: Qv.navy
        opacity: 0
        visible: opacity > 0
        Accessible.role: Accessible.AlertMessage
        Accessible.name: label.text

        QvText {
            id: label
            objectName: "snackText"
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            width: parent.width - 32
            textStyle: Qv.BodyMedium
            color: "white"
        }

        states: State {
            name: "shown"
            PropertyChanges {
                target: bar
                opacity: 1
            }
        }
        transitions: [
            Transition {
                to: "shown"
                NumberAnimation {
                    property: "opacity"
                    duration: 250
                }
            },
            Transition {
                from: "shown"
                SequentialAnimation {
                    id: out
                    NumberAnimation {
                        property: "opacity"
                        duration: 150
                    }
                    ScriptAction {
                        script: root.showPending()
                    }
                }
            }
        ]
    }
}
