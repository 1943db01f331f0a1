import QtQuick
import QtQuick.Controls
import Quorvel

// The coaching's news: every held post as a card, in columns on a wide
// window and one under another on a narrow one, "Load more" while the
// server has more (asked by itself within 400 points of the end). A pull
// asks the feed again, also when it is empty.
PageScaffold {
    id: root

    readonly property alias controller: news

    objectName: "newsScreen"
    title: qsTr("News")
    backTo: "/"

    NewsFeedController {
        id: news
    }

    AsyncView {
        anchors.fill: parent
        hasValue: news.hasValue
        error: news.error
        retryable: true
        onRetry: news.retry()
        heights: [150, 150, 150]
        router: root.router
        delegate: Component {
            Item {
                Flickable {
                    id: scroller
                    objectName: "news-list"
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: column.implicitHeight
                    clip: true
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.DragOverBounds
                    ScrollBar.vertical: ScrollBar {}

                    // Near the end, the next page: the controller asks one
                    // at a time and none past the total.
                    onContentYChanged: {
                        if (news.hasMore && contentHeight - contentY - height < 400)
                            news.loadMore();
                    }

                    Column {
                        id: column
                        width: scroller.width
                        topPadding: 8
                        bottomPadding: 32

                        EmptyState {
                            objectName: "news-empty"
                            visible: news.empty
                            width: parent.width
                            art: "bell"
                            title: qsTr("No news yet")
                            body: qsTr("Your coaching's announcements, photos, videos and links will show here.")
                        }
                        AdaptiveGrid {
                            width: parent.width
                            leftPadding: 20
                            rightPadding: 20
                            gap: 14
                            minTileWidth: 340

                            Repeater {
                                model: news.posts
                                // From the seventh on, the cards enter
                                // together.
                                delegate: Item {
                                    id: tile
                                    required property newsCardRow modelData
                                    required property int index
                                    implicitHeight: entrance.implicitHeight

                                    Entrance {
                                        id: entrance
                                        width: tile.width
                                        index: Math.min(tile.index, 6)
                                        offset: 18

                                        NewsCard {
                                            post: tile.modelData
                                            onOpened: news.open(tile.modelData.postId)
                                        }
                                    }
                                }
                            }
                        }
                        QvButton {
                            objectName: "news-more"
                            visible: news.hasMore
                            anchors.horizontalCenter: parent.horizontalCenter
                            kind: "text"
                            text: qsTr("Load more")
                            onClicked: news.loadMore()
                        }
                    }
                }
                PullRefresh {
                    anchors.fill: parent
                    flickable: scroller
                    refreshing: news.refreshing
                    onRefreshRequested: news.refresh()
                }
            }
        }
    }
}
