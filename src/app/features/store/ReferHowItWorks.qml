import QtQuick
import Quorvel

// "How it works": share the code, the friend gives it when enrolling, the
// student's coupon when the friend buys; and the monthly limit when there
// is one.
QvCard {
    id: root

    required property ReferController referral

    objectName: "refer-how"
    padding: 18

    Column {
        spacing: 14

        QvText {
            text: qsTr("How it works")
            textStyle: Qv.TitleMedium
            fontWeight: 800
            Accessible.role: Accessible.Heading
        }
        Repeater {
            model: [
                { icon: "send", tone: Qv.violet, text: qsTr("Share your code with a friend.") },
                { icon: "person_add", tone: Qv.teal, text: root.referral.enrolStep },
                { icon: "card_giftcard", tone: Qv.coral, text: root.referral.rewardStep }
            ]
            delegate: Row {
                id: step
                required property var modelData
                width: root.width - 36
                spacing: 12

                IconBadge {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: step.modelData.icon
                    tone: step.modelData.tone
                    size: 38
                }
                QvText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: step.width - 50
                    text: step.modelData.text
                }
            }
        }
        QvText {
            objectName: "refer-limit"
            visible: root.referral.monthlyLimit !== ""
            text: root.referral.monthlyLimit
            textStyle: Qv.BodySmall
            color: Qv.muted
        }
    }
}
