import QtQuick
import Quorvel

// The question on screen, with its number.
Rectangle {
    id: root

    property LiveTestController controller
    property int columns: 1
    property bool fullLook: false
    property bool foldable: false

    signal foldRequested

    implicitHeight: 160
    color: "transparent"

    QvText {
        objectName: "live-test-question-of"
        x: 16
        y: 16
        color: "white"
        text: root.controller && root.controller.hasQuestion ? qsTr("Question %1 of %2").arg(root.controller.question.index + 1).arg(root.controller.question.total) : ""
    }
}
