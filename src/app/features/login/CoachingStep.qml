import QtQuick
import QtQuick.Layouts
import Quorvel

// The first step: the coaching's code (or the link the coaching sent).
ColumnLayout {
    id: root

    required property LoginController controller
    property bool wide: false

    spacing: 14

    LoginStepHeading {
        Layout.fillWidth: true
        title: qsTr("Sign in to your coaching")
        explanation: qsTr("Enter the code your coaching gave you. It is also the last part of the link they sent: …/learn/CODE.")
    }

    QvTextField {
        objectName: "coaching-code"
        Layout.fillWidth: true
        label: qsTr("Coaching code")
        text: root.controller.coachingText
        leftPadding: 48
        // Only the code is spaced and in capitals: the hint keeps its own
        // form, and spacing would break Devanagari.
        font.capitalization: text.length > 0 ? Font.AllUppercase : Font.MixedCase
        font.letterSpacing: text.length > 0 ? 2 : 0
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhPreferUppercase
        onTextEdited: root.controller.coachingText = text
        onAccepted: root.controller.submit()

        LoginFieldIcon {
            name: "qr_code"
        }
    }

    LoginPrimaryButton {
        objectName: "login-primary"
        Layout.fillWidth: true
        wide: root.wide
        busy: root.controller.busy
        text: qsTr("Continue")
        onClicked: root.controller.submit()
    }
}
