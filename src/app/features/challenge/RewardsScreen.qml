import QtQuick
import QtQuick.Controls
import Quorvel

// The prizes the student won: the trophies and badges as a strip of gold
// tiles, then one card per prize with its coupon code, certificate, call
// and how far the coaching got in handing it over. A pull asks again.
PageScaffold {
    id: root

    readonly property alias controller: rewards

    objectName: "rewardsScreen"
    title: qsTr("My rewards")
    backTo: "/"
    color: ChallengeLook.page

    RewardsController {
        id: rewards
    }

    AsyncView {
        anchors.fill: parent
        hasValue: rewards.hasValue
        error: rewards.error
        retryable: true
        onRetry: rewards.retry()
        heights: [96, 96]
        router: root.router
        empty: rewards.rewards.length === 0
        emptyView: Component {
            EmptyState {
                objectName: "rewards-empty"
                art: "trophy"
                title: qsTr("No rewards yet")
                body: qsTr("Win a challenge to get its prize.")
                actionLabel: qsTr("Challenges")
                onActionTriggered: rewards.openChallenges()
            }
        }
        delegate: Component {
            Item {
                Flickable {
                    id: scroller
                    objectName: "rewards-list"
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: body.implicitHeight + 8 + 32
                    clip: true
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.DragOverBounds
                    ScrollBar.vertical: ScrollBar {}

                    Column {
                        id: body
                        x: 20
                        y: 8
                        width: scroller.width - 40

                        BadgeStrip {
                            width: body.width
                            badges: rewards.badges
                        }
                        Item {
                            visible: rewards.badges.length > 0
                            width: 1
                            height: 16
                        }
                        Repeater {
                            model: rewards.rewards
                            delegate: Item {
                                id: slot
                                required property rewardItem modelData
                                width: body.width
                                implicitHeight: card.implicitHeight + 12

                                RewardCard {
                                    id: card
                                    width: slot.width
                                    reward: slot.modelData
                                    onCopyCode: rewards.copyCode(slot.modelData.rewardId)
                                    onOpenCertificate: rewards.openCertificate(slot.modelData.rewardId)
                                }
                            }
                        }
                    }
                }
                PullRefresh {
                    anchors.fill: parent
                    flickable: scroller
                    refreshing: rewards.refreshing
                    onRefreshRequested: rewards.refresh()
                }
            }
        }
    }
}
