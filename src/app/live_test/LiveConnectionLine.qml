import QtQuick
import Quorvel

// Says that the test's connection was lost while the app connects again;
// hidden otherwise.
QvText {
    id: root

    property LiveTestController controller

    objectName: "live-test-connection-lost"
    visible: !!controller && controller.connectionLost
    text: qsTr("Connection lost. Reconnecting…")
    textStyle: Qv.BodySmall
    color: LiveTestLook.amber
}
