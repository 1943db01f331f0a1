import QtQuick
import Quorvel

// The Today tab's news: "News" with how many are unread and "See all", then
// the latest posts as compact cards. Takes no room without posts (also
// while the feed loads or when it failed without one).
Item {
    id: root

    // How many posts it shows.
    property int count: 3
    property real leftPadding: 20
    property real rightPadding: 20
    property real topPadding: 20
    property real bottomPadding: 14
    readonly property alias controller: news

    objectName: "home-news"
    visible: !news.empty
    implicitHeight: visible ? column.implicitHeight + topPadding + bottomPadding : 0

    NewsFeedController {
        id: news
        limit: root.count
    }

    Column {
        id: column
        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        spacing: 12

        SectionHeader {
            width: parent.width
            title: qsTr("News")
            actionLabel: qsTr("See all")
            actionKey: "home-news-all"
            onActionTapped: news.openAll()
            pill: news.unread > 0 ? unreadPill : null
            Accessible.role: Accessible.Heading
            Accessible.name: title
        }
        Repeater {
            model: news.posts
            delegate: Entrance {
                id: entrance
                required property newsCardRow modelData
                width: column.width
                offset: 18

                NewsCard {
                    post: entrance.modelData
                    compact: true
                    onOpened: news.open(entrance.modelData.postId)
                }
            }
        }
    }
    Component {
        id: unreadPill
        Pill {
            objectName: "home-news-unread"
            label: qsTr("%1 new").arg(news.unread)
            textColor: "white"
            background: Qv.coral
            small: true
        }
    }
}
