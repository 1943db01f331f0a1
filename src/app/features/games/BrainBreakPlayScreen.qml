import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Quorvel

// The full-screen page that plays one brain-break game on a dark gradient:
// a spinner while the round is asked for and its pictures fetched, the
// failure with "Try again" and "Done", the game player, then the end view.
// The display stays awake while the page is open.
Item {
    id: root

    // The route's values: the game's and the level's API names, and the
    // card set's id ("" for none).
    property string game: "BREATHING"
    property string level: "EASY"
    property string set
    property Router router: StudentApp.router
    readonly property alias controller: play
    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software

    objectName: "brainBreakPlayScreen"

    BrainBreakPlayController {
        id: play
        game: root.game
        level: root.level
        set: root.set
    }

    Shortcut {
        sequences: ["Esc", "Alt+Left", "Back"]
        enabled: root.visible && play.view !== "player"
        onActivated: play.leave()
    }

    Rectangle {
        id: ground
        anchors.fill: parent
        visible: !root.effects
        gradient: Gradient {
            GradientStop { position: 0; color: GameLook.groundTop }
            GradientStop { position: 0.5; color: GameLook.groundMiddle }
            GradientStop { position: 1; color: GameLook.groundBottom }
        }
    }
    LinearGradient {
        anchors.fill: parent
        visible: root.effects
        start: Qt.point(0, 0)
        end: Qt.point(width, height)
        gradient: Gradient {
            GradientStop { position: 0; color: GameLook.groundTop }
            GradientStop { position: 0.5; color: GameLook.groundMiddle }
            GradientStop { position: 1; color: GameLook.groundBottom }
        }
    }

    // The round's pictures, each loaded into the image cache before the
    // round shows and held there while the page is open.
    Repeater {
        model: play.pictures
        delegate: Image {
            id: picture
            required property url modelData
            function settle() {
                if (picture.status === Image.Ready || picture.status === Image.Error)
                    root.controller.pictureSettled(picture.modelData);
            }
            visible: false
            asynchronous: true
            cache: true
            source: modelData
            onStatusChanged: picture.settle()
            Component.onCompleted: picture.settle()
        }
    }

    BusyIndicator {
        objectName: "loading"
        anchors.centerIn: parent
        visible: play.view === "loading"
        running: visible
        palette.dark: "white"
    }

    Column {
        objectName: "game-start-failed"
        visible: play.view === "error"
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 520)
        spacing: 8

        Rectangle {
            width: parent.width
            height: failure.implicitHeight + 24
            radius: Qv.cardRadius
            color: "white"
            ErrorView {
                id: failure
                y: 12
                width: parent.width
                error: play.startError
                retryable: true
                router: root.router
                onRetry: play.start()
            }
        }
        QvButton {
            objectName: "game-leave"
            anchors.horizontalCenter: parent.horizontalCenter
            kind: "text"
            labelColor: "white"
            text: qsTr("Done", "leaving a game")
            Accessible.name: text
            onClicked: play.leave()
        }
    }

    // The player stays under the end view until the page goes: what is done
    // on its board after the end changes nothing handed over.
    Loader {
        id: playerSlot
        anchors.fill: parent
        active: play.view === "player" || play.view === "end"
        visible: play.view === "player"
        sourceComponent: GamePlayer {
            round: root.controller.roundItem
            title: root.controller.title
            onDone: (events, score) => root.controller.finishWith(events, score)
            onClose: root.controller.leave()
        }
    }

    Flickable {
        visible: play.view === "end"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, end.implicitHeight + 64)
        boundsBehavior: Flickable.StopAtBounds

        BrainBreakEnd {
            id: end
            controller: play
            width: Math.min(parent.width - 48, 440)
            x: (parent.width - width) / 2
            y: Math.max(32, (parent.height - implicitHeight) / 2)
        }
    }
}
