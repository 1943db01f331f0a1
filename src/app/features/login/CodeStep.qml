import QtQuick
import QtQuick.Layouts
import Quorvel

// The last step: the six digits sent on WhatsApp, with "Change number" and
// the resend countdown.
ColumnLayout {
    id: root

    required property LoginController controller
    property bool wide: false

    spacing: 14

    // The boxes take the focus when the step is shown.
    function focusCode() {
        otp.focusField();
    }

    LoginStepHeading {
        Layout.fillWidth: true
        title: qsTr("Enter the code")
        explanation: qsTr("We sent a 6-digit code on WhatsApp to %1. It works for 10 minutes.").arg(root.controller.shownPhone)
    }

    OtpBoxes {
        id: otp
        Layout.fillWidth: true
        controller: root.controller
    }

    LoginPrimaryButton {
        objectName: "login-primary"
        Layout.fillWidth: true
        wide: root.wide
        busy: root.controller.busy
        text: qsTr("Sign in")
        onClicked: root.controller.submit()
    }

    RowLayout {
        Layout.fillWidth: true

        QvButton {
            objectName: "change-number"
            kind: "text"
            enabled: !root.controller.busy
            text: qsTr("Change number")
            onClicked: root.controller.back()
        }
        Item {
            Layout.fillWidth: true
        }
        QvButton {
            objectName: "resend"
            kind: "text"
            enabled: !root.controller.busy && root.controller.resendIn <= 0
            text: root.controller.resendLabel
            onClicked: root.controller.sendCode()
        }
    }

    QvText {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        textStyle: Qv.BodySmall
        color: Qv.muted
        text: qsTr("No code? Check that this number is registered with your coaching.")
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
