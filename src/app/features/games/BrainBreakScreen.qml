import QtQuick
import QtQuick.Controls
import Quorvel

// The brain-break hub: five scored "mind training" games, limited by the
// plays left today, and two "mind relax" games that stay open. When the
// coaching has closed the games, a banner says why and until when, and no
// tile opens. A training game asks for a level (and cards) first; a relax
// game starts at once. A pull asks the state again.
PageScaffold {
    id: root

    readonly property alias controller: hub

    objectName: "brainBreakScreen"
    title: qsTr("Brain Break")
    backTo: "/"

    BrainBreakController {
        id: hub
        onChooseRequested: game => {
            const sheet = choiceSheet.createObject(root, {
                controller: hub,
                game: game
            }) as BrainBreakSheet;
            if (sheet)
                sheet.open();
        }
    }

    Component {
        id: choiceSheet
        BrainBreakSheet {}
    }

    component GameGrid: AdaptiveGrid {
        id: grid
        required property BrainBreakController controller
        // The two relax games (else the five scored ones), which enter after
        // the scored ones.
        required property bool relax
        readonly property int firstIndex: relax ? 5 : 0
        width: parent.width
        leftPadding: 20
        rightPadding: 20
        gap: 12
        minTileWidth: 340

        Repeater {
            model: grid.relax ? grid.controller.relax : grid.controller.training
            delegate: Item {
                id: entry
                required property brainBreakGame modelData
                required property int index
                implicitHeight: entrance.implicitHeight
                Entrance {
                    id: entrance
                    width: entry.width
                    height: entry.height
                    index: grid.firstIndex + entry.index
                    BrainBreakGameTile {
                        tile: entry.modelData
                        onTapped: grid.controller.tap(entry.modelData.game)
                    }
                }
            }
        }
    }

    component Pulled: Item {
        id: pulled
        default property alias body: column.data
        property bool refreshing
        signal refreshRequested
        Flickable {
            id: scroller
            anchors.fill: parent
            contentWidth: width
            contentHeight: column.implicitHeight + 40
            clip: true
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.DragOverBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: column
                y: 8
                width: scroller.width
                spacing: 8
            }
        }
        PullRefresh {
            anchors.fill: parent
            flickable: scroller
            refreshing: pulled.refreshing
            onRefreshRequested: pulled.refreshRequested()
        }
    }

    AsyncView {
        anchors.fill: parent
        hasValue: hub.hasValue
        error: hub.error
        empty: !hub.on
        retryable: true
        onRetry: hub.retry()
        router: root.router
        loadingView: Component {
            Item {
                BusyIndicator {
                    objectName: "brain-break-loading"
                    anchors.centerIn: parent
                    running: true
                }
            }
        }
        emptyView: Component {
            Pulled {
                refreshing: hub.refreshing
                onRefreshRequested: hub.refresh()
                EmptyState {
                    objectName: "brain-break-off"
                    width: parent.width
                    art: "empty"
                    title: qsTr("Brain Break")
                    body: qsTr("Your coaching has turned Brain Break off.")
                }
            }
        }
        delegate: Component {
            Pulled {
                refreshing: hub.refreshing
                onRefreshRequested: hub.refresh()
                QvText {
                    x: 20
                    width: parent.width - 40
                    text: qsTr("Train your mind, then relax it")
                    textStyle: Qv.HeadlineSmall
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                QvText {
                    x: 20
                    width: parent.width - 40
                    text: qsTr("Practice scores stay yours — they never go on a leaderboard.")
                    textStyle: Qv.BodyMedium
                    color: Qv.muted
                    wrapMode: Text.Wrap
                }
                Rectangle {
                    objectName: "brain-break-closed"
                    visible: hub.blocked
                    x: 20
                    width: parent.width - 40
                    height: closedText.implicitHeight + 24
                    radius: Qv.tileRadius
                    color: Qv.warningSoft

                    Icon {
                        id: moon
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        name: "nightlight_round"
                        size: 20
                        color: Qv.amber
                    }
                    QvText {
                        id: closedText
                        anchors.left: moon.right
                        anchors.leftMargin: 10
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        text: hub.closedLine
                        textStyle: Qv.BodyMedium
                        wrapMode: Text.Wrap
                    }
                }
                SectionHeader {
                    width: parent.width
                    leftPadding: 20
                    rightPadding: 20
                    topPadding: 10
                    title: qsTr("Mind training")
                    Accessible.role: Accessible.Heading
                    Accessible.name: title
                }
                QvText {
                    objectName: "brain-break-left"
                    x: 20
                    width: parent.width - 40
                    text: hub.playsLeftLine
                    textStyle: Qv.LabelLarge
                    color: Qv.violet
                }
                GameGrid {
                    controller: hub
                    relax: false
                }
                SectionHeader {
                    width: parent.width
                    leftPadding: 20
                    rightPadding: 20
                    topPadding: 14
                    title: qsTr("Mind relax")
                    Accessible.role: Accessible.Heading
                    Accessible.name: title
                }
                QvText {
                    x: 20
                    width: parent.width - 40
                    text: qsTr("Relax games are always open")
                    textStyle: Qv.BodyMedium
                    color: Qv.muted
                }
                GameGrid {
                    controller: hub
                    relax: true
                }
            }
        }
    }
}
