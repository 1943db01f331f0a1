import QtQuick
import Quorvel

// Previous, All questions, and Next (or Submit on the last question).
Rectangle {
    id: root

    required property AttemptScreenController controller
    readonly property bool last: controller.index >= controller.questionCount - 1
    signal paletteAsked
    signal submitAsked

    implicitHeight: 86
    color: "white"
    radius: 26
    // Only the upper corners are rounded.
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.radius
        color: parent.color
    }

    Row {
        x: 20
        width: parent.width - 40
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        AttemptNavButton {
            objectName: "previous"
            iconName: "chevron_left"
            label: qsTr("Previous")
            enabled: root.controller.index > 0
            onTapped: root.controller.go(root.controller.index - 1)
        }
        AttemptNavButton {
            objectName: "palette"
            iconName: "grid_view"
            label: qsTr("All questions")
            onTapped: root.paletteAsked()
        }
        QvButton {
            objectName: root.last ? "submit" : "next"
            width: parent.width - 54 * 2 - 24
            height: 54
            fill: root.last ? Qv.navy : Qv.violet
            enabled: !root.controller.submitting
            iconName: root.last ? (root.controller.submitting ? "hourglass_empty" : "send") : "arrow_forward"
            text: root.last ? qsTr("Submit") : qsTr("Next")
            onClicked: root.last ? root.submitAsked() : root.controller.go(root.controller.index + 1)
        }
    }
}
