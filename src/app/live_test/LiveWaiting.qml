import QtQuick
import QtQuick.Controls
import Quorvel

// The full-window page between questions: joining, or in and waiting for
// the teacher's first (or next) question, with the test's size.
Item {
    id: root

    property LiveTestController controller
    readonly property bool joining: !!controller && controller.joining

    LiveTestViewModel {
        id: waitingModel
        controller: root.controller
        language: Kit.language
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 56
        spacing: 0

        BusyIndicator {
            visible: root.joining
            running: root.joining
            anchors.horizontalCenter: parent.horizontalCenter
            Accessible.ignored: true
        }
        Icon {
            visible: !root.joining
            name: "how_to_reg_rounded"
            size: 56
            color: LiveTestLook.teal
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Item { width: 1; height: 16 }
        QvText {
            objectName: "live-test-waiting"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.joining ? qsTr("Joining…") : qsTr("You're in!")
            textStyle: Qv.HeadlineSmall
            fontWeight: 800
            color: "white"
        }
        Item { width: 1; height: 8 }
        QvText {
            objectName: "live-test-waiting-for"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.controller && root.controller.hasRevealed ? qsTr("Waiting for the next question")
                                                                 : qsTr("Waiting for your teacher to show the first question")
            textStyle: Qv.BodyMedium
            color: Qt.rgba(1, 1, 1, 0.7)
        }
        Item { visible: facts.visible; width: 1; height: 14 }
        QvText {
            id: facts
            objectName: "live-test-facts"
            visible: text !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: waitingModel.facts
            textStyle: Qv.BodySmall
            color: Qt.rgba(1, 1, 1, 0.7)
        }
    }
}
