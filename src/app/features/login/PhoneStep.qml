import QtQuick
import QtQuick.Layouts
import Quorvel

// The second step: the phone number with its country, and for a new student
// the name and a friend's referral code.
ColumnLayout {
    id: root

    required property LoginController controller
    property bool wide: false
    signal pickCountry

    readonly property bool signUp: controller.signUpMode

    spacing: 14

    LoginStepHeading {
        Layout.fillWidth: true
        title: root.signUp ? qsTr("Create your account") : qsTr("Your phone number")
        explanation: root.signUp
            ? qsTr("Your name and phone. We will send a 6-digit code on WhatsApp from %1.").arg(root.controller.coachingLabel)
            : qsTr("Use the number registered with %1. We will send a 6-digit code on WhatsApp.").arg(root.controller.coachingLabel)
    }

    QvTextField {
        objectName: "phone"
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
            interactive: !root.controller.busy
            onClicked: root.pickCountry()
        }
    }

    QvTextField {
        objectName: "signup-name"
        visible: root.signUp
        Layout.fillWidth: true
        label: qsTr("Your name")
        text: root.controller.nameText
        leftPadding: 48
        inputMethodHints: Qt.ImhNoPredictiveText
        onTextEdited: root.controller.nameText = text
        onAccepted: root.controller.submit()

        LoginFieldIcon {
            name: "person"
        }
    }

    QvTextField {
        objectName: "signup-referral"
        visible: root.signUp
        Layout.fillWidth: true
        label: qsTr("Friend's referral code (optional)")
        text: root.controller.referralText
        leftPadding: 48
        font.capitalization: text.length > 0 ? Font.AllUppercase : Font.MixedCase
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhPreferUppercase
        onTextEdited: root.controller.referralText = text
        onAccepted: root.controller.submit()

        LoginFieldIcon {
            name: "card_giftcard"
        }
    }

    LoginPrimaryButton {
        objectName: "login-primary"
        Layout.fillWidth: true
        wide: root.wide
        busy: root.controller.busy
        text: qsTr("Send code on WhatsApp")
        iconName: "chat"
        onClicked: root.controller.submit()
    }

    RowLayout {
        visible: root.controller.signUpOffered
        Layout.fillWidth: true

        QvButton {
            objectName: "toggle-signup"
            kind: "text"
            enabled: !root.controller.busy
            text: root.signUp ? qsTr("Already a student? Sign in") : qsTr("New here? Sign up")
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
}
