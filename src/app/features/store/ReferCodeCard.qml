import QtQuick
import QtQuick.Controls
import Quorvel

// The student's code on the aurora: what a friend and the student get, the
// code with its copy button, and the two ways to pass the message on.
Aurora {
    id: root

    required property ReferController referral

    objectName: "refer-code-card"
    radius: 28

    Column {
        padding: 22
        spacing: 10

        Overline {
            text: qsTr("Refer & earn")
            color: Qv.mint
        }
        QvText {
            objectName: "refer-headline"
            width: parent.width - 44
            text: root.referral.headline
            textStyle: Qv.HeadlineSmall
            fontWeight: 800
            color: "white"
            Accessible.role: Accessible.Heading
        }
        QvText {
            width: parent.width - 44
            text: root.referral.explainer
            color: Qt.rgba(1, 1, 1, 0.85)
        }
        QvText {
            topPadding: 6
            text: qsTr("Your referral code")
            textStyle: Qv.LabelMedium
            color: Qt.rgba(1, 1, 1, 0.75)
        }
        Rectangle {
            width: parent.width - 44
            height: codeText.implicitHeight + 20
            radius: 14
            color: Qt.rgba(1, 1, 1, 0.1)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.35)

            Text {
                id: codeText
                objectName: "referral-code"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - copy.width - 32
                text: root.referral.code
                textFormat: Text.PlainText
                font.family: "monospace"
                font.pixelSize: Qv.font(Qv.HeadlineMedium).pixelSize
                font.weight: 800
                font.letterSpacing: 4
                color: "white"
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            ToolButton {
                id: copy
                objectName: "copy-referral-code"
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                Accessible.name: qsTr("Copy code")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Copy code")
                ToolTip.delay: 500
                onClicked: root.referral.copyCode()
                contentItem: Icon {
                    name: "content_copy"
                    size: 22
                    color: "white"
                }
            }
        }
        Flow {
            width: parent.width - 44
            spacing: 10
            topPadding: 4

            QvButton {
                objectName: "share-whatsapp"
                fill: Qv.whatsApp
                iconName: "share"
                text: qsTr("Share on WhatsApp")
                onClicked: root.referral.shareOnWhatsApp()
            }
            QvButton {
                objectName: "copy-message"
                kind: "outlined"
                labelColor: "white"
                iconName: "content_copy"
                text: qsTr("Copy message")
                onClicked: root.referral.copyMessage()
            }
        }
    }
}
