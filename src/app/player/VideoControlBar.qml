import QtQuick
import QtQuick.Layouts
import Quorvel

// The floating control bar. Wide (at least 560): one row with the seek bar
// in it; compact: the seek bar above a row; live streams: play, volume, the
// LIVE or GO LIVE badge and, when the edge is known, a seek bar up to it.
Rectangle {
    id: root

    required property HlsPlayerController player
    required property VideoSurfaceState surface
    property var marks: []
    property bool hasPrevious: false
    property string previousTitle
    property bool hasNext: false
    property string nextTitle
    property bool wide: true
    property bool fullscreen: false

    signal toggleFullscreen
    signal previousRequested
    signal nextRequested

    readonly property bool live: player.isLive
    readonly property bool liveSeek: player.liveSeek
    readonly property bool roomy: wide || live
    // The seek bar's values: for a live stream, up to the edge.
    readonly property real barTotal: liveSeek ? player.liveEdge : player.duration
    readonly property real barValue: liveSeek ? Math.min(player.position, player.liveEdge) : player.position
    readonly property real barBuffered: liveSeek ? Math.min(player.bufferedEnd, player.liveEdge) : player.bufferedEnd
    readonly property bool showSeekBar: !live || liveSeek

    function seek(ms) {
        root.surface.touch();
        root.player.seek(root.liveSeek ? VideoKit.liveSeekTarget(ms, root.player.liveEdge) : ms);
    }

    objectName: "video-bar"
    implicitHeight: column.implicitHeight + 2 * (roomy ? 4 : 2)
    radius: roomy ? 26 : 16
    color: Qv.videoGlass
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.1)

    // The bar's own background takes clicks: they show the controls and go
    // no further.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onPositionChanged: root.surface.touch()
        onClicked: root.surface.touch()
    }

    Column {
        id: column
        x: 6
        y: root.roomy ? 4 : 2
        width: parent.width - 12

        SeekBar {
            visible: !root.wide && root.showSeekBar
            x: 6
            width: parent.width - 12
            value: root.barValue
            total: root.barTotal
            buffered: root.barBuffered
            marks: visible && !root.live ? root.marks : []
            onSeekRequested: ms => root.seek(ms)
            onTouched: root.surface.touch()
        }
        RowLayout {
            width: parent.width
            spacing: 0

            VideoButton {
                objectName: "video-back10"
                visible: !root.live && root.wide
                iconName: "replay_10"
                tip: qsTr("Back 10 seconds")
                onClicked: {
                    root.player.skip(-10);
                    root.surface.touch();
                }
            }
            VideoButton {
                objectName: "video-play"
                iconName: root.player.playing ? "pause" : "play_arrow"
                iconSize: 26
                tip: root.player.playing ? qsTr("Pause") : qsTr("Play")
                onClicked: root.surface.playPause()
            }
            VideoButton {
                objectName: "video-forward10"
                visible: !root.live && root.wide
                iconName: "forward_10"
                tip: qsTr("Forward 10 seconds")
                onClicked: {
                    root.player.skip(10);
                    root.surface.touch();
                }
            }
            VideoButton {
                objectName: "video-previous"
                visible: !root.live && root.wide && root.hasPrevious
                iconName: "skip_previous"
                iconSize: 20
                tip: VideoKit.stepTip(root.previousTitle, false, Kit.language)
                onClicked: root.previousRequested()
            }
            VideoButton {
                objectName: "video-next"
                visible: !root.live && root.wide && root.hasNext
                iconName: "skip_next"
                iconSize: 20
                tip: VideoKit.stepTip(root.nextTitle, true, Kit.language)
                onClicked: root.nextRequested()
            }
            HoverVolume {
                player: root.player
                surface: root.surface
            }
            LiveBadge {
                visible: root.live
                Layout.leftMargin: 8
                goLive: root.liveSeek && !root.player.atTheEdge
                onClicked: {
                    root.player.goLive();
                    root.surface.touch();
                }
            }
            Text {
                objectName: "video-time"
                visible: !root.live
                Layout.leftMargin: root.wide ? 6 : 4
                Layout.fillWidth: !root.wide
                text: VideoKit.clock(root.player.position) + (root.wide ? "" : " / " + VideoKit.clock(root.player.duration))
                color: "white"
                font.pixelSize: 12
                font.weight: Font.Medium
                elide: Text.ElideRight
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            SeekBar {
                visible: root.wide && root.showSeekBar
                Layout.fillWidth: true
                Layout.leftMargin: root.live ? 12 : 10
                Layout.rightMargin: root.live ? 8 : 10
                value: root.barValue
                total: root.barTotal
                buffered: root.barBuffered
                marks: visible && !root.live ? root.marks : []
                onSeekRequested: ms => root.seek(ms)
                onTouched: root.surface.touch()
            }
            Item {
                visible: root.live && !(root.wide && root.showSeekBar)
                Layout.fillWidth: true
            }
            Text {
                objectName: "video-total"
                visible: !root.live && root.wide
                Layout.rightMargin: 4
                text: VideoKit.clock(root.player.duration)
                color: Qt.rgba(1, 1, 1, 0.7)
                font.pixelSize: 12
                font.weight: Font.Medium
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            VideoSettingsButton {
                visible: !root.live
                player: root.player
                surface: root.surface
                hasPrevious: root.hasPrevious
                previousTitle: root.previousTitle
                hasNext: root.hasNext
                nextTitle: root.nextTitle
                compact: !root.wide
                onPreviousRequested: root.previousRequested()
                onNextRequested: root.nextRequested()
            }
            VideoButton {
                objectName: "video-fullscreen"
                iconName: root.fullscreen ? "fullscreen_exit" : "fullscreen"
                iconSize: 24
                tip: root.fullscreen ? qsTr("Exit full screen") : qsTr("Full screen")
                onClicked: root.toggleFullscreen()
            }
        }
    }
}
