import QtQuick
import Quorvel

// "Have a friend's code?": the field and "Apply" (off while the code is
// sent), and why the last code failed. What was typed stays.
QvCard {
    id: root

    required property ReferController referral

    objectName: "friend-code-card"
    padding: 18

    Column {
        spacing: 10

        QvText {
            text: qsTr("Have a friend's code?")
            textStyle: Qv.TitleMedium
            fontWeight: 800
            Accessible.role: Accessible.Heading
        }
        Row {
            width: root.width - 36
            spacing: 10

            QvTextField {
                id: field
                objectName: "friend-code-field"
                width: parent.width - apply.width - 10
                label: qsTr("Friend's referral code")
                inputMethodHints: Qt.ImhPreferUppercase
                leftPadding: 42
                onAccepted: root.referral.useFriendCode(text)

                Icon {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    name: "redeem"
                    size: 20
                    color: Qv.muted
                    Accessible.ignored: true
                }
            }
            QvButton {
                id: apply
                objectName: "use-friend-code"
                anchors.verticalCenter: field.verticalCenter
                enabled: !root.referral.busy
                text: qsTr("Apply")
                onClicked: root.referral.useFriendCode(field.text)
            }
        }
        QvText {
            objectName: "friend-code-error"
            visible: root.referral.friendCodeError.failed
            width: root.width - 36
            text: Kit.errorText(root.referral.friendCodeError, Kit.language)
            color: Qv.danger
            Accessible.role: Accessible.AlertMessage
        }
    }
}
