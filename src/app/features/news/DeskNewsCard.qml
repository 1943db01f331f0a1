import QtQuick
import Quorvel

// The desktop Today pane's news: the first four posts, each a row with a
// dot while unread, its title and how long ago it came, and "See all".
// Nothing, and no room, without posts.
Item {
    id: root

    readonly property alias controller: news

    visible: !news.empty
    implicitHeight: visible ? card.implicitHeight + 16 : 0

    NewsFeedController {
        id: news
        limit: 4
    }

    DeskCard {
        id: card
        objectName: "home-news"
        y: 16
        width: root.width
        title: qsTr("News")
        actionLabel: qsTr("See all")
        onActionTapped: news.openAll()

        Column {
            Repeater {
                model: news.posts
                delegate: Column {
                    id: entry
                    required property newsCardRow modelData
                    required property int index
                    width: card.width

                    Rectangle {
                        visible: entry.index > 0
                        width: parent.width
                        height: 1
                        color: Qv.deskLine
                    }
                    DeskNewsRow {
                        width: parent.width
                        post: entry.modelData
                        onOpened: news.open(entry.modelData.postId)
                    }
                }
            }
        }
    }
}
