import QtQuick
import QtQuick.Controls
import Quorvel

// One payment on a white card: a receipt tile, the course over the date,
// mode and receipt number, the amount, and a button that opens the receipt
// when there is one.
QvCard {
    id: root

    required property feesPaymentRow payment
    signal openReceipt

    padding: 12
    Accessible.name: root.payment.title + ", " + root.payment.amount

    Item {
        implicitHeight: Math.max(44, texts.implicitHeight)

        IconBadge {
            id: badge
            anchors.verticalCenter: parent.verticalCenter
            icon: "receipt_long"
            tone: Qv.positive
            size: 44
        }
        Column {
            id: texts
            anchors.left: badge.right
            anchors.leftMargin: 12
            anchors.right: amount.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            QvText {
                width: parent.width
                text: root.payment.title
                textStyle: Qv.TitleSmall
                color: Qv.ink
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            QvText {
                width: parent.width
                visible: text !== ""
                text: root.payment.details
                textStyle: Qv.BodySmall
                color: Qv.muted
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        QvText {
            id: amount
            anchors.right: receipt.visible ? receipt.left : parent.right
            anchors.rightMargin: receipt.visible ? 4 : 0
            anchors.verticalCenter: parent.verticalCenter
            text: root.payment.amount
            textStyle: Qv.TitleSmall
            color: Qv.success
        }
        ToolButton {
            id: receipt
            objectName: "receipt-" + root.payment.entryId
            visible: root.payment.hasReceipt
            width: visible ? implicitWidth : 0
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            Accessible.name: qsTr("Download receipt (PDF)")
            // The date and the receipt number tell two payments of one course apart.
            Accessible.description: root.payment.details === "" ? root.payment.title : root.payment.title + ", " + root.payment.details
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Download receipt (PDF)")
            ToolTip.delay: 500
            onClicked: root.openReceipt()
            contentItem: Icon {
                name: "download"
                size: 22
                color: Qv.violet
            }
        }
    }
}
