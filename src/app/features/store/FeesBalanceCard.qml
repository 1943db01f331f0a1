import QtQuick
import Quorvel

// The balance on the hero background: what is still due (or "All paid"),
// the overdue amount or the next instalment, and how much of the fees after
// discounts is paid.
Aurora {
    id: root

    required property FeesController controller

    objectName: "fees-balance-card"
    radius: 28
    implicitHeight: column.implicitHeight + 48

    Item {
        Column {
            id: column
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 10

            Overline {
                width: parent.width
                text: root.controller.balanceOverline
                color: Qv.mint
            }
            QvText {
                objectName: "balance"
                width: parent.width
                text: root.controller.balanceAmount
                textStyle: Qv.DisplaySmall
                fontWeight: 800
                color: "white"
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Pill {
                objectName: root.controller.pillKind === "overdue" ? "fees-overdue" : "fees-next"
                visible: root.controller.pillKind !== "none"
                width: Math.min(implicitWidth, parent.width)
                label: root.controller.pillText
                textColor: root.controller.pillKind === "overdue" ? Qv.coral : Qv.mint
                background: root.controller.pillKind === "overdue" ? "white" : Qt.rgba(1, 1, 1, 0.12)
                icon: root.controller.pillKind === "overdue" ? "warning_amber" : "event"
                small: false
            }
            GradientBar {
                objectName: "fees-paid-bar"
                width: parent.width
                height: 10
                value: root.controller.paidShare
                colors: [Qv.mint, Qv.teal]
                trackColor: Qt.rgba(1, 1, 1, 0.24)
            }
            Item {
                width: parent.width
                implicitHeight: Math.max(paid.implicitHeight, share.implicitHeight)

                QvText {
                    id: paid
                    objectName: "fees-paid-line"
                    anchors.left: parent.left
                    anchors.right: share.left
                    anchors.rightMargin: 8
                    text: root.controller.paidLine
                    textStyle: Qv.BodyMedium
                    color: Qt.rgba(1, 1, 1, 0.85)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                QvText {
                    id: share
                    objectName: "fees-paid-percent"
                    anchors.right: parent.right
                    text: root.controller.paidPercent
                    textStyle: Qv.TitleSmall
                    color: "white"
                }
            }
        }
    }
}
