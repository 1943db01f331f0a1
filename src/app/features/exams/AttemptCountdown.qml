import QtQuick
import Quorvel

// The remaining time in a navy capsule, coral and pulsing under a minute.
Rectangle {
    id: root

    required property int seconds
    required property string text
    readonly property bool warning: seconds < 60

    objectName: "countdown"
    implicitWidth: row.implicitWidth + 28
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

    SequentialAnimation on pulse {
        running: root.warning && root.visible && !Qv.reducedMotion
        loops: Animation.Infinite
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

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Icon {
            name: "timer"
            size: 18
            color: "white"
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "countdown-text"
            text: root.text
            color: "white"
            font: Qv.fontWith(Qv.TitleMedium, 16, Font.DemiBold)
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
