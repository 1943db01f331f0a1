import QtQuick
import Quorvel

// The numeric answer: digits, ".", "," and "-" only. Where a comma could be
// read two ways, the number that will be sent is shown under the field.
Column {
    id: root

    required property AttemptScreenController controller
    readonly property string questionId: controller.question.id ?? ""
    readonly property numericReading reading: controller.numericReading

    spacing: 8

    // A question shows its own stored text when the page moves to it.
    onQuestionIdChanged: field.text = root.controller.numericText
    Component.onCompleted: field.text = root.controller.numericText

    QvTextField {
        id: field
        objectName: "numeric-answer"
        width: Math.min(parent.width, 360)
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: TextInput.AlignHCenter
        font: Qv.font(Qv.HeadlineSmall)
        label: qsTr("Your answer")
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        validator: RegularExpressionValidator {
            regularExpression: /[0-9.,\-]*/
        }
        onTextEdited: root.controller.setNumber(text)
    }
    QvText {
        objectName: "numeric-reading"
        visible: !!root.reading.shown
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.reading.valid ? qsTr("Will be sent as %1").arg(root.reading.value)
                                 : qsTr("This does not read as a number yet.")
        textStyle: Qv.BodyMedium
        color: root.reading.valid ? Qv.muted : Qv.danger
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
