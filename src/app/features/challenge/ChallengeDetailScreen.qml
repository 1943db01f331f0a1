import QtQuick
import QtQuick.Controls
import Quorvel

// One challenge: its card (description, dates, prizes, "Play now"), its
// winners and its leaderboard (a podium of the first three, the rows after
// them and the student's own row when the rows leave the student out). A
// pull asks the challenges and the leaderboard again.
PageScaffold {
    id: root

    // The route's challenge id.
    required property string id
    readonly property alias controller: detail
    readonly property real cardRadius: Adaptive.desktopLayout ? 8 : 18

    objectName: "challengeDetailScreen"
    title: detail.title
    backTo: "/challenges"

    ChallengeDetailController {
        id: detail
        challengeId: root.id
    }

    Flickable {
        id: scroller
        objectName: "challenge-detail-list"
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
            spacing: 14

            QvCard {
                objectName: "challenge-about"
                width: body.width
                visible: detail.found
                padding: 16
                radius: root.cardRadius

                Column {
                    spacing: 8

                    BidiText {
                        width: parent.width
                        visible: detail.description !== ""
                        text: detail.description
                        textStyle: Qv.BodyMedium
                    }
                    QvText {
                        width: parent.width
                        text: detail.dates
                        textStyle: Qv.BodySmall
                        color: Qv.muted
                    }
                    QvText {
                        width: parent.width
                        visible: detail.prizes.length > 0
                        text: qsTr("Win:")
                        textStyle: Qv.LabelLarge
                        fontWeight: 700
                    }
                    Repeater {
                        model: detail.prizes
                        delegate: QvText {
                            required property prizeLineItem modelData
                            objectName: "prize-" + modelData.fromRank
                            width: parent ? parent.width : 0
                            text: modelData.text
                            textStyle: Qv.BodyMedium
                        }
                    }
                    QvButton {
                        objectName: "challenge-detail-play"
                        visible: detail.playDropId !== ""
                        text: qsTr("Play now")
                        iconName: "bolt"
                        fill: Qv.coral
                        onClicked: detail.play(detail.playDropId)
                    }
                }
            }

            SectionHeader {
                width: body.width
                visible: detail.found && detail.winners.length > 0
                title: qsTr("Winners")
                Accessible.role: Accessible.Heading
                Accessible.name: title
            }
            AdaptiveGrid {
                width: body.width
                visible: detail.found && detail.winners.length > 0
                gap: 8
                minTileWidth: 340

                Repeater {
                    model: detail.winners
                    delegate: ChallengeWinnerTile {
                        required property challengeWinner modelData
                        winner: modelData
                        radius: root.cardRadius
                    }
                }
            }

            SectionHeader {
                width: body.width
                title: qsTr("Leaderboard")
                Accessible.role: Accessible.Heading
                Accessible.name: title
            }
            AsyncView {
                width: body.width
                hasValue: detail.boardHasValue
                error: detail.boardError
                retryable: true
                onRetry: detail.retryBoard()
                heights: [180, 64, 64]
                router: root.router
                empty: detail.boardEmpty
                emptyView: Component {
                    EmptyState {
                        objectName: "board-empty"
                        compact: true
                        art: "trophy"
                        title: qsTr("Nobody has played yet")
                        body: qsTr("Be the first on the board in the next challenge.")
                    }
                }
                delegate: Component {
                    Column {
                        spacing: 8

                        ChallengePodium {
                            width: parent.width
                            places: detail.podium
                        }
                        Repeater {
                            model: detail.rows
                            delegate: ChallengeBoardRow {
                                required property boardRow modelData
                                width: parent ? parent.width : 0
                                row: modelData
                                radius: root.cardRadius
                            }
                        }
                    }
                }
            }
        }
    }
    PullRefresh {
        anchors.fill: parent
        flickable: scroller
        refreshing: detail.refreshing
        onRefreshRequested: detail.refresh()
    }
}
