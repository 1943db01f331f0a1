import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// The controls of the current sign-in step and the error box under them.
// Both layouts show it; the controller holds every text typed, so changing
// the layout or the step loses nothing.
Item {
    id: root

    required property LoginController controller
    property bool wide: false
    signal pickCountry

    readonly property bool busy: controller.busy
    readonly property int step: controller.step

    implicitHeight: content.implicitHeight
    clip: true

    Behavior on implicitHeight {
        NumberAnimation { duration: 320; easing.type: Easing.OutCubic }
    }

    onStepChanged: {
        enter.restart();
        if (step === LoginController.Code)
            Qt.callLater(() => otp.focusField());
    }

    ColumnLayout {
        id: content
        width: root.width
        spacing: 16

        // The step's own controls; they slide in from the right as a step
        // is shown.
        Item {
            id: stepBox
            Layout.fillWidth: true
            implicitHeight: stepColumn.implicitHeight

            ColumnLayout {
                id: stepColumn
                width: parent.width
                spacing: 14

                QvText {
                    Layout.fillWidth: true
                    textStyle: Qv.HeadlineSmall
                    font: Qv.fontWith(Qv.HeadlineSmall, 0, Font.Bold)
                    text: root.controller.step === LoginController.Coaching ? qsTr("Sign in to your coaching")
                        : root.controller.step === LoginController.Code ? qsTr("Enter the code")
                        : root.controller.signUpMode ? qsTr("Create your account") : qsTr("Your phone number")
                }

                QvText {
                    Layout.fillWidth: true
                    color: Qv.muted
                    text: root.controller.step === LoginController.Coaching
                        ? qsTr("Enter the code your coaching gave you. It is also the last part of the link they sent: …/learn/CODE.")
                        : root.controller.step === LoginController.Code
                        ? qsTr("We sent a 6-digit code on WhatsApp to %1. It works for 10 minutes.").arg(root.controller.shownPhone)
                        : root.controller.signUpMode
                        ? qsTr("Your name and phone. We will send a 6-digit code on WhatsApp from %1.").arg(root.controller.coachingLabel)
                        : qsTr("Use the number registered with %1. We will send a 6-digit code on WhatsApp.").arg(root.controller.coachingLabel)
                }

                // Step: the coaching's code.
                QvTextField {
                    id: coachingField
                    objectName: "coaching-code"
                    visible: root.controller.step === LoginController.Coaching
                    Layout.fillWidth: true
                    label: qsTr("Coaching code")
                    text: root.controller.coachingText
                    leftPadding: 48
                    // Only the code is spaced and in capitals: the hint keeps
                    // its own form, and spacing would break Devanagari.
                    font.capitalization: text.length > 0 ? Font.AllUppercase : Font.MixedCase
                    font.letterSpacing: text.length > 0 ? 2 : 0
                    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhPreferUppercase
                    onTextEdited: root.controller.coachingText = text
                    onAccepted: root.controller.submit()

                    Icon {
                        name: "qr_code"
                        size: 22
                        color: Qv.muted
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }

                // Step: the phone number.
                QvTextField {
                    id: phoneField
                    objectName: "phone"
                    visible: root.controller.step === LoginController.Phone
                    Layout.fillWidth: true
                    label: qsTr("Phone number")
                    text: root.controller.phoneText
                    leftPadding: country.width + 12
                    validator: RegularExpressionValidator {
                        regularExpression: /[0-9+ ]*/
                    }
                    inputMethodHints: Qt.ImhDialableCharactersOnly
                    onTextEdited: root.controller.phoneText = text
                    onAccepted: root.controller.submit()

                    CountryButton {
                        id: country
                        x: 4
                        anchors.verticalCenter: parent.verticalCenter
                        iso: root.controller.countryIso
                        dial: root.controller.countryDial
                        interactive: !root.busy
                        onClicked: root.pickCountry()
                    }
                }

                QvTextField {
                    objectName: "signup-name"
                    visible: root.controller.step === LoginController.Phone && root.controller.signUpMode
                    Layout.fillWidth: true
                    label: qsTr("Your name")
                    text: root.controller.nameText
                    leftPadding: 48
                    inputMethodHints: Qt.ImhNoPredictiveText
                    onTextEdited: root.controller.nameText = text
                    onAccepted: root.controller.submit()

                    Icon {
                        name: "person"
                        size: 22
                        color: Qv.muted
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }

                QvTextField {
                    objectName: "signup-referral"
                    visible: root.controller.step === LoginController.Phone && root.controller.signUpMode
                    Layout.fillWidth: true
                    label: qsTr("Friend's referral code (optional)")
                    text: root.controller.referralText
                    leftPadding: 48
                    font.capitalization: text.length > 0 ? Font.AllUppercase : Font.MixedCase
                    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhPreferUppercase
                    onTextEdited: root.controller.referralText = text
                    onAccepted: root.controller.submit()

                    Icon {
                        name: "card_giftcard"
                        size: 22
                        color: Qv.muted
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }

                // Step: the code.
                OtpBoxes {
                    id: otp
                    visible: root.controller.step === LoginController.Code
                    Layout.fillWidth: true
                    controller: root.controller
                }

                LoginPrimaryButton {
                    objectName: "login-primary"
                    Layout.fillWidth: true
                    wide: root.wide
                    busy: root.busy
                    text: root.controller.step === LoginController.Coaching ? qsTr("Continue")
                        : root.controller.step === LoginController.Phone ? qsTr("Send code on WhatsApp") : qsTr("Sign in")
                    iconName: root.controller.step === LoginController.Phone ? "chat" : ""
                    onClicked: {
                        if (root.controller.step === LoginController.Coaching)
                            root.controller.findCoaching();
                        else if (root.controller.step === LoginController.Phone)
                            root.controller.sendCode();
                        else
                            root.controller.verify();
                    }
                }

                RowLayout {
                    visible: root.controller.step === LoginController.Phone && root.controller.signUpOffered
                    Layout.fillWidth: true

                    QvButton {
                        objectName: "toggle-signup"
                        kind: "text"
                        enabled: !root.busy
                        text: root.controller.signUpMode ? qsTr("Already a student? Sign in") : qsTr("New here? Sign up")
                        onClicked: root.controller.toggleSignUp()
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    QvButton {
                        objectName: "browse-store"
                        visible: !root.controller.adding
                        kind: "text"
                        iconName: "storefront"
                        text: qsTr("Browse courses")
                        onClicked: root.controller.browseCourses()
                    }
                }

                RowLayout {
                    visible: root.controller.step === LoginController.Code
                    Layout.fillWidth: true

                    QvButton {
                        objectName: "change-number"
                        kind: "text"
                        enabled: !root.busy
                        text: qsTr("Change number")
                        onClicked: root.controller.back()
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    QvButton {
                        objectName: "resend"
                        kind: "text"
                        enabled: !root.busy && root.controller.resendIn <= 0
                        text: root.controller.resendLabel
                        onClicked: root.controller.sendCode()
                    }
                }

                QvText {
                    visible: root.controller.step === LoginController.Code
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    textStyle: Qv.BodySmall
                    color: Qv.muted
                    text: qsTr("No code? Check that this number is registered with your coaching.")
                }
            }

            ParallelAnimation {
                id: enter
                NumberAnimation {
                    target: stepBox
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: 320
                    easing.type: Easing.OutCubic
                }
                NumberAnimation {
                    target: stepColumn
                    property: "x"
                    from: stepBox.width * 0.06
                    to: 0
                    duration: 320
                    easing.type: Easing.OutCubic
                }
            }
        }

        // The error of the current step; it grows in and shrinks away.
        Item {
            Layout.fillWidth: true
            implicitHeight: root.controller.error !== "" ? errorBox.implicitHeight : 0
            clip: true

            Behavior on implicitHeight {
                NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
            }

            Rectangle {
                id: errorBox
                width: parent.width
                implicitHeight: errorRow.implicitHeight + 24
                radius: Qv.tileRadius
                color: "#FDECEA"
                visible: root.controller.error !== ""
                Accessible.role: Accessible.AlertMessage
                Accessible.name: root.controller.error

                RowLayout {
                    id: errorRow
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 10

                    Icon {
                        name: "error_outline"
                        size: 20
                        color: Qv.danger
                        Layout.alignment: Qt.AlignTop
                    }
                    QvText {
                        objectName: "login-error"
                        Layout.fillWidth: true
                        color: Qv.danger
                        text: root.controller.error
                    }
                }
            }
        }
    }
}
