import QtQuick
import QtQuick.Layouts
import Quorvel

// The under-18 block: the tick and, while it is ticked, the guardian's name
// and phone with either a code sent to their WhatsApp or an agreement tick.
// `reported` hands the owner what to send and whether the block is complete
// (a `GuardianReport`), once at the start and after every change.
ColumnLayout {
    id: root

    required property bool codeRequired
    property string declarationLabel
    property bool initialMinor: false
    property string initialName
    property string initialPhone

    signal reported(guardianReport report)

    spacing: 8

    GuardianFieldsController {
        id: block
        codeRequired: root.codeRequired
        initialMinor: root.initialMinor
        initialName: root.initialName
        initialPhone: root.initialPhone
        onReported: report => root.reported(report)
    }

    PolicyCheck {
        objectName: "terms-minor"
        Layout.fillWidth: true
        label: qsTr("I am under 18")
        value: block.minor
        onChangedTo: value => block.minor = value
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: block.minor
        spacing: 8

        QvText {
            Layout.fillWidth: true
            text: qsTr("Your parent or guardian must agree. Give their name and phone number.")
            textStyle: Qv.BodySmall
            color: Qv.muted
        }
        QvTextField {
            objectName: "guardian-name"
            Layout.fillWidth: true
            label: qsTr("Parent / guardian name")
            text: block.name
            onTextEdited: block.name = text
        }
        QvTextField {
            objectName: "guardian-phone"
            Layout.fillWidth: true
            label: qsTr("Parent / guardian phone")
            text: block.phone
            inputMethodHints: Qt.ImhDialableCharactersOnly
            onTextEdited: block.phone = text
        }
        RowLayout {
            Layout.fillWidth: true
            visible: root.codeRequired
            spacing: 8

            QvTextField {
                objectName: "guardian-code"
                Layout.fillWidth: true
                label: qsTr("Code sent to their WhatsApp")
                text: block.code
                inputMethodHints: Qt.ImhDigitsOnly
                onTextEdited: block.code = text
            }
            QvButton {
                objectName: "guardian-send"
                kind: "outlined"
                text: block.sent ? qsTr("Send again") : qsTr("Send code")
                enabled: block.canSend
                onClicked: block.sendCode()
            }
        }
        QvText {
            Layout.fillWidth: true
            visible: root.codeRequired && block.sent
            text: qsTr("Code sent to your parent’s WhatsApp.")
            textStyle: Qv.BodySmall
            color: Qv.success
        }
        PolicyCheck {
            objectName: "guardian-declaration"
            Layout.fillWidth: true
            visible: !root.codeRequired
            label: root.declarationLabel.length > 0 ? root.declarationLabel
                                                     : qsTr("My parent or guardian has read these terms and agrees to them")
            value: block.agreed
            onChangedTo: value => block.agreed = value
        }
    }
}
