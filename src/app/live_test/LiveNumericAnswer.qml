import QtQuick
import Quorvel

// The numeric answer: a field for "-", digits, "." and "," with Submit, and
// under it the number that will be locked in wherever a comma reads two
// ways. After the reveal: the right answer and the student's own. What is
// typed stays for the whole question; a new question shows the number sent
// to it, if any.
Column {
    id: root

    required property LiveTestController controller
    required property LiveTestViewModel view
    readonly property bool revealed: view.revealShown

    function send() {
        const value = root.view.numberToSend(field.text);
        if (root.view.canAnswer && value !== undefined)
            root.controller.sendAnswer(undefined, value);
    }

    spacing: 8
    Component.onCompleted: field.text = root.view.sentNumber

    Connections {
        target: root.view
        function onQuestionChanged() {
            field.text = root.view.sentNumber;
        }
    }

    Row {
        visible: !root.revealed
        width: parent.width
        spacing: 10

        QvTextField {
            id: field
            objectName: "live-test-number"
            width: parent.width - submit.width - 10
            label: qsTr("Type your answer")
            enabled: root.view.canAnswer
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: RegularExpressionValidator {
                regularExpression: /[-0-9.,]*/
            }
            onAccepted: root.send()
        }
        QvButton {
            id: submit
            objectName: "live-test-submit"
            text: qsTr("Submit")
            enabled: root.view.canAnswer
            anchors.verticalCenter: field.verticalCenter
            onClicked: root.send()
        }
    }
    QvText {
        objectName: "live-test-number-reading"
        readonly property string reading: root.view.numberReading(field.text, Kit.language)
        visible: !root.revealed && root.view.canAnswer && reading !== ""
        width: parent.width
        text: reading
        textStyle: Qv.BodyMedium
        color: Qt.rgba(1, 1, 1, 0.7)
    }
    QvText {
        objectName: "live-test-right-answer"
        visible: root.revealed && text !== ""
        width: parent.width
        text: root.view.rightAnswer
        textStyle: Qv.TitleMedium
        fontWeight: Font.Bold
        color: LiveTestLook.green
    }
    QvText {
        objectName: "live-test-your-answer"
        visible: root.revealed && text !== ""
        width: parent.width
        text: root.view.yourAnswer
        textStyle: Qv.TitleMedium
        fontWeight: Font.Bold
        color: root.view.yourAnswerRight ? LiveTestLook.green : LiveTestLook.pink
    }
}
