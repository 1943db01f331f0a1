import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel

// The overlay of a ready player: the title strip, the centre indicator (big
// play button or spinner) and the floating control bar. It only shows values
// and sends actions to the player and the surface.
Item {
    id: root

    required property HlsPlayerController player
    required property VideoSurfaceState surface
    property string title
    property var marks: []
    property bool hasPrevious: false
    property string previousTitle
    property bool hasNext: false
    property string nextTitle
    property bool fullscreen: false

    signal toggleFullscreen
    signal previousRequested
    signal nextRequested

    readonly property bool wide: width >= 560
    readonly property bool hasTitle: title !== ""
    readonly property real barSpace: (root.player.isLive && !root.player.liveSeek) || root.wide ? 60 : 78

    Rectangle {
        visible: root.hasTitle
        width: parent.width
        height: 52
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.rgba(0, 0, 0, 0.6)
            }
            GradientStop {
                position: 1
                color: "transparent"
            }
        }

        Text {
            objectName: "video-title"
            x: 14
            y: 10
            width: parent.width - 28
            text: root.title
            color: "white"
            font.pixelSize: 14
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: root.hasTitle ? 40 : 0
        anchors.bottomMargin: root.barSpace

        BusyIndicator {
            objectName: "video-buffering"
            anchors.centerIn: parent
            width: 48
            height: 48
            visible: root.player.buffering && !root.player.playing
            running: visible
            Material.accent: Qv.mint
        }
        RoundButton {
            objectName: "video-big-play"
            anchors.centerIn: parent
            width: 60
            height: 60
            visible: !root.player.playing && !root.player.buffering
            padding: 0
            background: Rectangle {
                radius: 30
                color: Qt.rgba(0, 0, 0, 0.45)
                border.width: 2
                border.color: Qt.rgba(1, 1, 1, 0.7)
            }
            contentItem: Icon {
                name: "play_arrow"
                size: 38
                color: "white"
            }
            Accessible.name: qsTr("Play")
            onClicked: root.surface.playPause()
        }
    }

    VideoControlBar {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        player: root.player
        surface: root.surface
        marks: root.marks
        hasPrevious: root.hasPrevious
        previousTitle: root.previousTitle
        hasNext: root.hasNext
        nextTitle: root.nextTitle
        wide: root.wide
        fullscreen: root.fullscreen
        onToggleFullscreen: root.toggleFullscreen()
        onPreviousRequested: root.previousRequested()
        onNextRequested: root.nextRequested()
    }
}
