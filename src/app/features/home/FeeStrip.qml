import QtQuick
import Quorvel

// The fee reminder: red while something is overdue, amber while the next
// instalment is due within a week; nothing otherwise. A tap opens the fees.
Item {
    id: root

    required property TodayController controller
    property real topPadding: 0

    visible: root.controller.feeShown
    implicitHeight: visible ? card.implicitHeight + topPadding : 0

    QvCard {
        id: card
        objectName: "fee-strip"
        x: 20
        y: root.topPadding
        width: root.width - 40
        padding: 14
        color: root.controller.feeOverdue ? Qv.dangerSoft : Qv.warningSoft
        tappable: true
        Accessible.name: title.text
        onTapped: root.controller.openFees()

        Item {
            implicitHeight: 44

            IconBadge {
                id: badge
                anchors.verticalCenter: parent.verticalCenter
                icon: "account_balance_wallet_rounded"
                tone: root.controller.feeOverdue ? Qv.danger : Qv.warning
                background: "white"
                size: 44
            }
            Column {
                anchors.left: badge.right
                anchors.leftMargin: 12
                anchors.right: chevron.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                QvText {
                    id: title
                    objectName: "fee-title"
                    width: parent.width
                    text: root.controller.feeOverdue
                        ? qsTr("%1 overdue").arg(Kit.formatRupees(root.controller.feeAmount))
                        : qsTr("%1 due on %2").arg(Kit.formatRupees(root.controller.feeAmount))
                            .arg(Kit.formatDate(root.controller.feeDue, Kit.language))
                    textStyle: Qv.TitleSmall
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
                QvText {
                    width: parent.width
                    visible: text !== ""
                    text: root.controller.feeCourseTitle
                    textStyle: Qv.BodySmall
                    color: Qv.muted
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
            }
            Icon {
                id: chevron
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron_right_rounded"
                size: 24
                color: Qv.muted
            }
        }
    }
}
