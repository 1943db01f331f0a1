import QtQuick
import QtQuick.Controls
import Quorvel

// Every challenge of the student as a tile: status, rank, prizes and "Play
// now" while a drop is open. A tile opens the challenge; a pull asks the
// list again.
PageScaffold {
    id: root

    readonly property alias controller: list

    objectName: "challengesScreen"
    title: qsTr("Challenges")
    backTo: "/"

    ChallengesController {
        id: list
    }

    AsyncView {
        anchors.fill: parent
        hasValue: list.hasValue
        error: list.error
        retryable: true
        onRetry: list.retry()
        heights: [140, 140]
        router: root.router
        empty: list.tiles.length === 0
        emptyArt: "trophy"
        emptyTitle: qsTr("No challenge yet")
        emptyBody: qsTr("When your coaching starts one for your course, it shows here.")
        delegate: Component {
            Item {
                Flickable {
                    id: scroller
                    objectName: "challenges-list"
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: grid.implicitHeight + 8 + 32
                    clip: true
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.DragOverBounds
                    ScrollBar.vertical: ScrollBar {}

                    AdaptiveGrid {
                        id: grid
                        y: 8
                        width: scroller.width
                        leftPadding: 20
                        rightPadding: 20
                        gap: 14
                        minTileWidth: 340

                        Repeater {
                            model: list.tiles
                            delegate: Entrance {
                                id: entrance
                                required property challengeTile modelData
                                offset: 18

                                ChallengeTile {
                                    tile: entrance.modelData
                                    onOpen: list.open(entrance.modelData.challengeId)
                                    onPlay: list.play(entrance.modelData.playDropId)
                                }
                            }
                        }
                    }
                }
                PullRefresh {
                    anchors.fill: parent
                    flickable: scroller
                    refreshing: list.refreshing
                    onRefreshRequested: list.refresh()
                }
            }
        }
    }
}
