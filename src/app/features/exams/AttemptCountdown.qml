import QtQuick
import Quorvel

// The remaining time in a navy capsule, coral under a minute, when it pulses
// a few times.
Rectangle {
    id: root

    required property int seconds
    required property string text
    readonly property bool warning: seconds < 60

    objectName: "countdown"
    implicitWidth: 14 + icon.width + 6 + label.implicitWidth + 14
    implicitHeight: 38
    radius: height / 2
    color: warning ? Qv.coral : Qv.navy
    scale: 1 + 0.06 * pulse
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Time left %1").arg(root.text)

    property real pulse

    Behavior on color {
        ColorAnimation {
            duration: 320
        }
    }

    LoopGate {
        id: gate
        item: root
    }

    SequentialAnimation on pulse {
        running: root.warning && gate.running
        loops: gate.plays
        NumberAnimation {
            from: 0
            to: 1
            duration: 900
            easing.type: Easing.InOutQuad
        }
        NumberAnimation {
            from: 1
            to: 0
            duration: 900
            easing.type: Easing.InOutQuad
        }
        onRunningChanged: {
            if (!running)
                root.pulse = 0;
        }
    }

    // Placed by anchors rather than a Row: a Row sizes itself while the
    // frame is being made ready, so a new width of the text would cost a
    // second frame on every tick.
    Icon {
        id: icon
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        name: "timer"
        size: 18
        color: "white"
    }
    Text {
        id: label
        objectName: "countdown-text"
        anchors.left: icon.right
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        color: "white"
        font: Qv.fontWith(Qv.TitleMedium, 16, Font.DemiBold)
        textFormat: Text.PlainText
    }
}
