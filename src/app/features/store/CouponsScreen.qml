import QtQuick
import QtQuick.Controls
import Quorvel

// The student's coupons: the available ones as cards in columns on a wide
// window, the Refer & earn banner while the programme runs, and the used
// and expired ones in a section that opens on a tap. Once the list shows,
// its newest coupon counts as seen. A pull asks the list again.
PageScaffold {
    id: root

    readonly property alias controller: coupons

    objectName: "couponsScreen"
    title: qsTr("Coupons")
    backTo: "/"

    // The loaded list is on screen: it counts as seen, once per opened screen.
    readonly property bool listShown: coupons.hasValue && !coupons.error.failed

    onListShownChanged: if (listShown) coupons.shown()
    Component.onCompleted: if (listShown) coupons.shown()

    CouponsController {
        id: coupons
    }

    AsyncView {
        anchors.fill: parent
        hasValue: coupons.hasValue
        error: coupons.error
        retryable: true
        onRetry: coupons.retry()
        heights: [150, 150, 150]
        router: root.router
        delegate: Component {
            Item {
                Flickable {
                    id: scroller
                    objectName: "coupons-list"
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: column.implicitHeight
                    clip: true
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.DragOverBounds
                    ScrollBar.vertical: ScrollBar {}

                    Column {
                        id: column
                        width: scroller.width
                        topPadding: 8
                        bottomPadding: 32
                        spacing: 14

                        EmptyState {
                            objectName: "coupons-empty"
                            visible: coupons.available.length === 0
                            width: parent.width
                            art: "wallet"
                            title: qsTr("No coupons right now")
                            body: qsTr("Coupons from your coaching, prizes you win and Refer & earn rewards land here.")
                        }
                        AdaptiveGrid {
                            width: parent.width
                            leftPadding: 20
                            rightPadding: 20
                            gap: 14
                            minTileWidth: 340

                            Repeater {
                                model: coupons.available
                                delegate: Item {
                                    id: tile
                                    required property couponCardRow modelData
                                    required property int index
                                    implicitHeight: entrance.implicitHeight

                                    Entrance {
                                        id: entrance
                                        width: tile.width
                                        index: tile.index

                                        CouponCard {
                                            coupon: tile.modelData
                                            hasWebsite: coupons.hasWebsite
                                            onCopyCode: coupons.copyCode(tile.modelData.code)
                                            onOpenWebsite: coupons.openWebsite()
                                        }
                                    }
                                }
                            }
                        }
                        Entrance {
                            visible: coupons.referBanner !== ""
                            x: 20
                            width: parent.width - 40
                            index: coupons.available.length

                            ReferBanner {
                                line: coupons.referBanner
                                onTapped: coupons.openReferral()
                            }
                        }
                        Column {
                            id: pastSection
                            property bool open: false
                            visible: coupons.past.length > 0
                            x: 20
                            width: parent.width - 40
                            spacing: 12

                            AbstractButton {
                                id: pastToggle
                                objectName: "coupons-past"
                                width: pastSection.width
                                implicitHeight: 40
                                focusPolicy: Qt.StrongFocus
                                Accessible.role: Accessible.Button
                                Accessible.name: qsTr("Used & expired") + " (" + coupons.past.length + ")"
                                Keys.onReturnPressed: clicked()
                                Keys.onEnterPressed: clicked()
                                onClicked: pastSection.open = !pastSection.open

                                contentItem: Row {
                                    spacing: 6

                                    QvText {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: qsTr("Used & expired")
                                        textStyle: Qv.TitleSmall
                                        fontWeight: 700
                                        wrapMode: Text.NoWrap
                                        Accessible.ignored: true
                                    }
                                    QvText {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: "(" + coupons.past.length + ")"
                                        textStyle: Qv.TitleSmall
                                        color: Qv.muted
                                        wrapMode: Text.NoWrap
                                        Accessible.ignored: true
                                    }
                                    Icon {
                                        anchors.verticalCenter: parent.verticalCenter
                                        name: pastSection.open ? "expand_less" : "expand_more"
                                        size: 20
                                        color: Qv.muted
                                        Accessible.ignored: true
                                    }
                                }
                                background: Rectangle {
                                    radius: 8
                                    color: pastToggle.visualFocus ? Qv.canvas : "transparent"
                                }
                            }
                            Repeater {
                                model: pastSection.open ? coupons.past : []
                                delegate: CouponCard {
                                    required property couponCardRow modelData
                                    width: pastSection.width
                                    coupon: modelData
                                    onCopyCode: coupons.copyCode(modelData.code)
                                }
                            }
                        }
                    }
                }
                PullRefresh {
                    anchors.fill: parent
                    flickable: scroller
                    refreshing: coupons.refreshing
                    onRefreshRequested: coupons.refresh()
                }
            }
        }
    }
}
