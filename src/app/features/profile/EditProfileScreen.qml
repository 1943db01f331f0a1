import QtQuick
import QtQuick.Controls
import Quorvel

// The student's details for the coaching: full name (a change waits for the
// coaching's approval), the sign-in number (read-only), father's name and
// number, e-mail. Checked when saved; a saved profile closes the page.
PageScaffold {
    id: root

    readonly property alias controller: form

    objectName: "editProfileScreen"
    title: qsTr("Edit profile")
    backTo: "/"

    ProfileFormController {
        id: form
        onSaved: {
            if (root.router.canPop)
                root.router.pop();
        }
    }

    AsyncView {
        anchors.fill: parent
        query: form.profile
        // Once the form has a profile, a failed reload leaves it in place.
        error: form.profile && !form.profile.hasValue ? form.profile.error : null
        heights: [64, 64, 64, 64, 64]
        router: root.router
        delegate: Component {
            Flickable {
                objectName: "profile-form"
                clip: true
                contentHeight: fields.implicitHeight + 48
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                Column {
                    id: fields
                    y: 16
                    x: (parent.width - width) / 2
                    width: Math.min(parent.width - 40, 640)
                    spacing: 18

                    QvText {
                        objectName: "profile-required-note"
                        width: parent.width
                        visible: form.incomplete
                        text: qsTr("Your coaching needs these details. Every field is required.")
                        textStyle: Qv.BodyMedium
                        color: Qv.muted
                    }
                    Column {
                        width: parent.width
                        spacing: 8

                        ProfileFormField {
                            objectName: "profile-name"
                            width: parent.width
                            label: qsTr("Full name")
                            hint: qsTr("A new name changes after your coaching approves it.")
                            error: form.nameError
                            text: form.name
                            input.maximumLength: form.maxNameLength
                            onEdited: value => form.name = value
                        }
                        Pill {
                            objectName: "profile-pending"
                            visible: form.waitingLine !== ""
                            label: form.waitingLine
                            icon: "hourglass_top"
                            textColor: Qv.amber
                            small: true
                        }
                        QvText {
                            objectName: "profile-refused"
                            width: parent.width
                            visible: form.refusalLine !== ""
                            text: form.refusalLine
                            textStyle: Qv.BodySmall
                            color: Qv.coral
                        }
                    }
                    ProfileFormField {
                        objectName: "profile-phone"
                        width: parent.width
                        label: qsTr("Mobile number")
                        hint: qsTr("You sign in with this number, so it cannot be changed here. Ask your coaching.")
                        text: form.phone
                        trailingIcon: "lock"
                        input.readOnly: true
                        input.enabled: false
                    }
                    ProfileFormField {
                        objectName: "profile-father"
                        width: parent.width
                        label: qsTr("Father's name")
                        error: form.fatherError
                        text: form.father
                        input.maximumLength: form.maxNameLength
                        onEdited: value => form.father = value
                    }
                    ProfileFormField {
                        objectName: "profile-father-phone"
                        width: parent.width
                        label: qsTr("Father's mobile number")
                        hint: qsTr("10 digits, or with the country code")
                        error: form.fatherPhoneError
                        text: form.fatherPhone
                        input.inputMethodHints: Qt.ImhDialableCharactersOnly
                        onEdited: value => form.fatherPhone = value
                    }
                    ProfileFormField {
                        objectName: "profile-email"
                        width: parent.width
                        label: qsTr("Email address")
                        error: form.emailError
                        text: form.email
                        input.inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                        onEdited: value => form.email = value
                    }
                    QvButton {
                        objectName: "profile-save"
                        width: parent.width
                        text: qsTr("Save profile")
                        enabled: !form.saving
                        onClicked: form.save()
                    }
                }
            }
        }
    }
}
