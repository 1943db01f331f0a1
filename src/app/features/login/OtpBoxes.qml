import QtQuick
import QtQuick.Controls
import Quorvel

// Six boxes showing the digits of the code. One invisible field over the
// whole row takes the typing and pasting, so a click anywhere focuses it;
// the controller keeps the digits and starts the check.
Item {
    id: root

    required property LoginController controller
    readonly property alias field: input

    implicitHeight: 58
    implicitWidth: 6 * 48 + 5 * 8

    function focusField() {
        input.forceActiveFocus();
    }

    Row {
        id: boxes
        anchors.fill: parent
        spacing: 8

        Repeater {
            model: 6
            Rectangle {
                id: box

                required property int index
                readonly property string digit: root.controller.otpText.charAt(index)
                readonly property bool typingHere: input.activeFocus
                    && index === Math.min(root.controller.otpText.length, 5)

                width: (boxes.width - 5 * boxes.spacing) / 6
                height: 58
                radius: Qv.tileRadius
                color: "white"
                border.width: typingHere ? 2 : 1.5
                border.color: typingHere ? Qv.violet
                    : digit !== "" ? Qt.rgba(Qv.violet.r, Qv.violet.g, Qv.violet.b, 0.35) : Qv.line

                Text {
                    id: shown
                    objectName: box.index + "-" + box.digit
                    anchors.centerIn: parent
                    text: box.digit
                    visible: box.digit !== ""
                    font: Qv.fontWith(Qv.HeadlineSmall, 0, Font.Bold)
                    color: Qv.ink
                    textFormat: Text.PlainText

                    onTextChanged: {
                        if (text !== "")
                            grow.restart();
                    }
                    NumberAnimation {
                        id: grow
                        target: shown
                        property: "scale"
                        from: 0.4
                        to: 1
                        duration: 180
                        easing.type: Easing.OutBack
                    }
                }
            }
        }
    }

    TextField {
        id: input
        objectName: "otp"
        anchors.fill: parent
        text: root.controller.otpText
        color: "transparent"
        selectionColor: "transparent"
        selectedTextColor: "transparent"
        cursorDelegate: Item {}
        selectByMouse: false
        persistentSelection: false
        background: null
        inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        Accessible.name: qsTr("Enter the code")
        Accessible.role: Accessible.EditableText
        onTextEdited: {
            root.controller.enterCode(text);
            cursorPosition = length;
        }
        onAccepted: root.controller.submit()
    }
}
