import QtQuick
import Quorvel

// Says that the test's connection was lost while the app connects again; no
// room taken otherwise.
QvText {
    id: root

    property LiveTestController controller

    objectName: "live-test-connection-lost"
    visible: !!controller && controller.connectionLost
    height: visible ? implicitHeight : 0
    text: qsTr("Connection lost. Reconnecting…")
    textStyle: Qv.BodySmall
    color: LiveTestLook.amber
}
