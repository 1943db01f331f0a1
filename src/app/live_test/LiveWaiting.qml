import QtQuick
import Quorvel

// What the page shows before a question.
Rectangle {
    id: root

    property LiveTestController controller

    color: "transparent"

    QvText {
        anchors.centerIn: parent
        color: "white"
        text: root.controller && root.controller.joining ? qsTr("Joining…") : qsTr("You're in!")
    }
}
