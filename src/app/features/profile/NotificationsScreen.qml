import QtQuick
import QtQuick.Controls
import Quorvel

// The student's notifications: the coaching's updates and the tutors'
// replies to the student's comments, with "Mark all read" in the bar while
// anything is unread. A pull asks both again.
PageScaffold {
    id: root

    readonly property alias controller: inbox

    objectName: "notificationsScreen"
    title: qsTr("Notifications")
    backTo: "/"

    NotificationsController {
        id: inbox
    }

    // Laid over the page's bar, at its end.
    QvButton {
        objectName: "read-all"
        parent: root
        visible: inbox.unreadTotal > 0
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 12
        kind: "text"
        text: qsTr("Mark all read")
        onClicked: inbox.readAll()
    }

    AsyncView {
        anchors.fill: parent
        hasValue: inbox.ready
        error: inbox.pageError
        empty: inbox.empty
        retryable: true
        onRetry: inbox.refresh()
        heights: [92, 92, 92]
        router: root.router
        emptyArt: "bell"
        emptyTitle: qsTr("No notifications yet")
        emptyBody: qsTr("New lessons, live classes, results and news from your coaching will show here.")
        delegate: Component {
            Item {
                Flickable {
                    id: scroller
                    objectName: "notifications-list"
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
                        topPadding: 4
                        bottomPadding: 32
                        spacing: 6

                        SectionHeader {
                            visible: inbox.updates.length > 0
                            width: parent.width
                            leftPadding: 20
                            rightPadding: 20
                            title: qsTr("Updates")
                        }
                        AdaptiveGrid {
                            visible: inbox.updates.length > 0
                            width: parent.width
                            gap: 0
                            minTileWidth: 420

                            Repeater {
                                model: inbox.updates
                                delegate: InboxTile {
                                    required property inboxRow modelData
                                    item: modelData
                                    onOpen: inbox.openUpdate(modelData.id)
                                }
                            }
                        }
                        QvCard {
                            objectName: "inbox-error"
                            visible: inbox.inboxFailed
                            x: 20
                            width: parent.width - 40
                            padding: 16
                            tappable: true
                            Accessible.name: qsTr("Your updates could not be loaded.") + " " + qsTr("Try again")
                            onTapped: inbox.retryInbox()

                            Row {
                                spacing: 12

                                Icon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "cloud_off"
                                    size: 24
                                    color: Qv.muted
                                    Accessible.ignored: true
                                }
                                Column {
                                    spacing: 2
                                    QvText {
                                        text: qsTr("Your updates could not be loaded.")
                                        textStyle: Qv.BodyMedium
                                    }
                                    QvText {
                                        text: qsTr("Try again")
                                        textStyle: Qv.LabelLarge
                                        color: Qv.violet
                                    }
                                }
                            }
                        }
                        SectionHeader {
                            visible: inbox.notices.length > 0
                            width: parent.width
                            leftPadding: 20
                            rightPadding: 20
                            topPadding: 10
                            title: qsTr("Replies to your comments")
                        }
                        Repeater {
                            model: inbox.notices
                            delegate: ReplyNoticeCard {
                                required property replyNoticeRow modelData
                                width: column.width
                                notice: modelData
                                onOpen: inbox.openNotice(modelData.id)
                            }
                        }
                    }
                }
                PullRefresh {
                    anchors.fill: parent
                    flickable: scroller
                    refreshing: inbox.refreshing
                    onRefreshRequested: inbox.refresh()
                }
            }
        }
    }
}
