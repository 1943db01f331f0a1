import QtQuick
import QtQuick.Controls
import Quorvel

// One field of the profile form: its label with the required mark, the
// input, the refusal of the last save under it (read out as an alert) and
// a hint. `edited` says what the student typed.
Column {
    id: root

    required property string label
    property string hint
    property string error
    property alias text: input.text
    property alias input: input
    property string trailingIcon
    signal edited(string text)

    spacing: 6

    QvText {
        width: parent.width
        text: root.label + " *"
        textStyle: Qv.LabelLarge
        color: Qv.ink
        Accessible.ignored: true
    }
    QvTextField {
        id: input
        width: parent.width
        label: root.label
        placeholderText: ""
        rightPadding: root.trailingIcon !== "" ? 44 : Qv.inputPaddingX
        Accessible.description: root.error !== "" ? root.error : root.hint
        onTextEdited: root.edited(text)

        Icon {
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            visible: root.trailingIcon !== ""
            name: root.trailingIcon
            size: 20
            color: Qv.muted
            Accessible.ignored: true
        }
    }
    QvText {
        width: parent.width
        visible: root.error !== ""
        text: root.error
        textStyle: Qv.BodySmall
        color: Qv.danger
        Accessible.role: Accessible.AlertMessage
    }
    QvText {
        width: parent.width
        visible: root.hint !== ""
        text: root.hint
        textStyle: Qv.BodySmall
        color: Qv.muted
    }
}
