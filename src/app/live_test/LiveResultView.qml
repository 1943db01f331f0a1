import QtQuick
import Quorvel

// The end of the test.
Rectangle {
    id: root

    property LiveTestController controller

    signal doneRequested

    objectName: "live-test-result"
    color: Qt.rgba(LiveTestLook.night.r, LiveTestLook.night.g, LiveTestLook.night.b, 0.95)

    MouseArea {
        anchors.fill: parent
    }

    QvButton {
        objectName: "live-test-done"
        anchors.centerIn: parent
        text: qsTr("Done")
        onClicked: root.doneRequested()
    }
}
