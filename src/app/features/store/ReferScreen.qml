import QtQuick
import QtQuick.Controls
import Quorvel

// Refer & earn: the student's code card, how it works, a friend's code
// while the backend takes one, who referred the student, then the friends
// who joined. A programme that does not run here shows only that. A pull
// asks the programme again.
PageScaffold {
    id: root

    readonly property alias controller: programme

    objectName: "referScreen"
    title: qsTr("Refer & earn")
    backTo: "/"

    ReferController {
        id: programme
    }

    AsyncView {
        anchors.fill: parent
        hasValue: programme.hasValue
        error: programme.error
        retryable: true
        onRetry: programme.retry()
        heights: [220, 140, 160]
        router: root.router
        empty: !programme.running
        emptyView: Component {
            EmptyState {
                objectName: "refer-empty"
                art: "empty"
                title: qsTr("Refer & earn")
                body: qsTr("Refer & earn is not running at your coaching yet.")
            }
        }
        delegate: Component {
            Item {
                Flickable {
                    id: scroller
                    objectName: "refer-list"
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: column.implicitHeight
                    clip: true
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.DragOverBounds
                    ScrollBar.vertical: ScrollBar {}

                    Column {
                        id: column
                        x: 20
                        width: scroller.width - 40
                        topPadding: 8
                        bottomPadding: 32
                        spacing: 18

                        Entrance {
                            width: column.width
                            index: 0

                            ReferCodeCard {
                                referral: programme
                            }
                        }
                        Entrance {
                            width: column.width
                            index: 1

                            ReferHowItWorks {
                                referral: programme
                            }
                        }
                        Entrance {
                            visible: programme.canEnterCode
                            width: column.width
                            index: 2

                            FriendCodeCard {
                                referral: programme
                            }
                        }
                        Pill {
                            objectName: "refer-joined-with"
                            visible: programme.joinedWith !== ""
                            label: programme.joinedWith
                            icon: "favorite"
                            textColor: Qv.coral
                            small: false
                        }
                        SectionHeader {
                            width: column.width
                            title: qsTr("Your referrals")
                        }
                        Entrance {
                            width: column.width
                            index: 3

                            ReferFriends {
                                referral: programme
                            }
                        }
                    }
                }
                PullRefresh {
                    anchors.fill: parent
                    flickable: scroller
                    refreshing: programme.refreshing
                    onRefreshRequested: programme.refresh()
                }
            }
        }
    }
}
