import QtQuick
import QtQuick.Controls
import Quorvel

// One won prize: its icon, "🏆 You won #N!" over the challenge, the prize
// line, then what applies of the coupon code (with its copy button and end
// date), the certificate's download, the call's time and the hand-over pill
// with the coaching's note.
QvCard {
    id: root

    required property rewardItem reward
    signal copyCode
    signal openCertificate

    objectName: "reward-" + reward.rewardId
    padding: 16
    radius: Adaptive.desktopLayout ? 8 : 18
    Accessible.name: reward.won + " " + reward.challengeName

    Column {
        Item {
            width: parent.width
            implicitHeight: Math.max(icon.implicitHeight, heading.implicitHeight)

            Text {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                text: root.reward.icon
                textFormat: Text.PlainText
                font.pixelSize: 30
                Accessible.ignored: true
            }
            Column {
                id: heading
                anchors.left: icon.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                QvText {
                    width: heading.width
                    text: root.reward.won
                    textStyle: Qv.TitleMedium
                    fontWeight: 800
                }
                QvText {
                    width: heading.width
                    text: root.reward.challengeName
                    textStyle: Qv.BodySmall
                    color: Qv.muted
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
        Item {
            width: 1
            height: 8
        }
        QvText {
            objectName: "reward-prize"
            width: parent.width
            text: root.reward.prizeLine
            textStyle: Qv.BodyLarge
        }

        Item {
            visible: root.reward.hasCoupon
            width: 1
            height: 10
        }
        Item {
            visible: root.reward.hasCoupon
            width: parent.width
            implicitHeight: codeBox.height

            Rectangle {
                id: codeBox
                width: Math.min(parent.width - copy.width - 8, code.implicitWidth + 28)
                height: code.implicitHeight + 16
                radius: 12
                color: ChallengeLook.codeBox

                TextEdit {
                    id: code
                    objectName: "coupon-code"
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 28
                    text: root.reward.couponCode
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    font.family: "monospace"
                    font.pixelSize: Qv.font(Qv.TitleMedium).pixelSize
                    font.weight: 800
                    color: Qv.ink
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            ToolButton {
                id: copy
                objectName: "coupon-copy"
                anchors.left: codeBox.right
                anchors.leftMargin: 8
                anchors.verticalCenter: codeBox.verticalCenter
                Accessible.name: qsTr("Copy code")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Copy code")
                ToolTip.delay: 500
                onClicked: root.copyCode()
                contentItem: Icon {
                    name: "content_copy"
                    size: 20
                    color: Qv.violet
                }
            }
        }
        QvText {
            objectName: "coupon-valid"
            visible: root.reward.validLine !== ""
            topPadding: 4
            width: parent.width
            text: root.reward.validLine
            textStyle: Qv.BodySmall
            color: Qv.muted
        }

        Item {
            visible: root.reward.hasCertificate
            width: 1
            height: 10
        }
        QvButton {
            objectName: "certificate"
            visible: root.reward.hasCertificate
            kind: "outlined"
            iconName: "download"
            text: qsTr("Download certificate")
            Accessible.description: root.reward.challengeName
            onClicked: root.openCertificate()
        }

        Item {
            visible: root.reward.callLine !== ""
            width: 1
            height: 8
        }
        QvText {
            objectName: "reward-call"
            visible: root.reward.callLine !== ""
            width: parent.width
            text: root.reward.callLine
            textStyle: Qv.BodyMedium
            fontWeight: 600
        }

        Item {
            visible: root.reward.statusLabel !== ""
            width: 1
            height: 8
        }
        Pill {
            objectName: "reward-status"
            visible: root.reward.statusLabel !== ""
            label: root.reward.statusLabel
            textColor: root.reward.statusColor
            small: true
        }
        QvText {
            objectName: "reward-note"
            visible: root.reward.statusNote !== ""
            topPadding: 4
            width: parent.width
            text: root.reward.statusNote
            textStyle: Qv.BodySmall
            color: Qv.muted
        }
    }
}
