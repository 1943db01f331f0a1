import QtQuick
import Quorvel

// The feed's transparent bar over its pages: Back, "Shorts" and the sound
// switch, which shows whether the pages play muted.
Item {
    id: root

    required property bool muted
    signal back
    signal toggleSound

    implicitHeight: 64

    GlassButton {
        objectName: "shorts-back"
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        icon: "arrow_back"
        tooltip: qsTr("Back")
        onTapped: root.back()
    }
    QvText {
        x: 64
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Shorts")
        textStyle: Qv.TitleLarge
        color: "white"
        Accessible.role: Accessible.Heading
    }
    GlassButton {
        objectName: "shorts-sound"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        icon: root.muted ? "volume_off" : "volume_up"
        tooltip: root.muted ? qsTr("Sound off") : qsTr("Sound on")
        onTapped: root.toggleSound()
    }
}
