import QtQuick
import QtQuick.Controls
import Quorvel

// The student's fee account: the balance card with the share paid, the
// instalment schedule, and the payments with their receipts.
PageScaffold {
    id: root

    readonly property alias controller: fees

    objectName: "feesScreen"
    title: qsTr("Fees & receipts")

    FeesController {
        id: fees
    }

    AsyncView {
        anchors.fill: parent
        query: fees
        heights: [200, 260]
        router: root.router
        emptyView: Component {
            EmptyState {
                objectName: "fees-empty"
                art: "wallet"
                title: qsTr("No fee account yet")
                body: qsTr("Fees, instalments and receipts show here.")
            }
        }
        delegate: Component {
            Flickable {
                id: scroller
                objectName: "fees-list"
                contentWidth: width
                contentHeight: body.implicitHeight + 8 + 32
                clip: true
                flickableDirection: Flickable.VerticalFlick
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                Column {
                    id: body
                    x: 20
                    y: 8
                    width: scroller.width - 40
                    spacing: 16

                    Entrance {
                        index: 0
                        width: body.width
                        FeesBalanceCard {
                            controller: root.controller
                        }
                    }
                    Entrance {
                        index: 1
                        width: body.width
                        visible: root.controller.instalments.length > 0
                        Column {
                            spacing: 10
                            SectionHeader {
                                width: parent.width
                                title: qsTr("Instalments")
                            }
                            QvCard {
                                objectName: "fees-instalments"
                                width: parent.width
                                padding: 16
                                Column {
                                    Repeater {
                                        model: root.controller.instalments
                                        delegate: FeesInstalmentStep {
                                            required property feesInstalmentRow modelData
                                            required property int index
                                            width: parent.width
                                            instalment: modelData
                                            last: index === root.controller.instalments.length - 1
                                        }
                                    }
                                }
                            }
                        }
                    }
                    SectionHeader {
                        width: body.width
                        visible: root.controller.payments.length > 0
                        title: qsTr("Payments")
                    }
                    AdaptiveGrid {
                        width: body.width
                        visible: root.controller.payments.length > 0
                        gap: 10
                        minTileWidth: 340

                        Repeater {
                            model: root.controller.payments
                            delegate: Item {
                                id: slot
                                required property feesPaymentRow modelData
                                required property int index

                                implicitHeight: paymentEntrance.implicitHeight

                                // After the balance and the schedule.
                                Entrance {
                                    id: paymentEntrance
                                    width: slot.width
                                    index: slot.index + 2

                                    FeesPaymentTile {
                                        payment: slot.modelData
                                        onOpenReceipt: root.controller.openReceipt(slot.modelData.entryId)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
