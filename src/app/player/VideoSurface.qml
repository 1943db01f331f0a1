import QtQuick
import QtMultimedia
import Quorvel

// A ready player's picture at its own aspect ratio with the watermark, the
// seek ripple and the controls over it. A click plays or pauses, a double
// click toggles full screen, moving the mouse shows the controls, and the
// keys of VideoSurfaceState work once the player has the focus.
Item {
    id: root

    required property HlsPlayerController player
    // What the host gave the player: title, watermark, marks and steps.
    property string title
    // What a screen reader calls the video: its title unless the host says
    // otherwise.
    property string spokenName: title
    property string watermark
    property var marks: []
    property bool hasPrevious: false
    property string previousTitle
    property bool hasNext: false
    property string nextTitle
    property bool fullscreen: false
    // Inside the full-screen view, the steps leave it first.

    signal toggleFullscreen
    signal previousRequested
    signal nextRequested

    readonly property bool wide: width >= 560
    readonly property bool controlsShown: surface.controlsVisible

    objectName: fullscreen ? "video-surface-fullscreen" : "video-surface"
    focus: true
    Keys.onPressed: event => event.accepted = surface.key(event.key, event.isAutoRepeat)
    Accessible.role: Accessible.Animation
    Accessible.name: root.spokenName

    VideoSurfaceState {
        id: surface
        player: root.player
        fullscreen: root.fullscreen
        onFullscreenToggled: root.toggleFullscreen()
    }

    VideoOutput {
        id: output
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height * root.player.aspectRatio)
        height: width / root.player.aspectRatio
        fillMode: VideoOutput.Stretch
        Component.onCompleted: root.player.addVideoSink(output.videoSink)
        Component.onDestruction: root.player.removeVideoSink(output.videoSink)
    }
    MovingMark {
        anchors.fill: parent
        anchors.topMargin: root.controlsShown && root.title !== "" ? 40 : 0
        anchors.bottomMargin: !root.controlsShown ? 0 : (root.player.isLive && !root.player.liveSeek) || root.wide ? 60 : 78
        visible: root.watermark !== ""
        text: root.watermark
        index: root.player.markIndex

        Behavior on anchors.topMargin {
            NumberAnimation {
                duration: 220
            }
        }
        Behavior on anchors.bottomMargin {
            NumberAnimation {
                duration: 220
            }
        }
    }

    MouseArea {
        objectName: "video-input"
        anchors.fill: parent
        onPressed: root.forceActiveFocus()
        // A single click waits to learn it is not the first of a double.
        onClicked: singleClick.restart()
        onDoubleClicked: {
            singleClick.stop();
            root.toggleFullscreen();
        }

        Timer {
            id: singleClick
            interval: VideoKit.doubleClickInterval()
            onTriggered: surface.playPause()
        }
    }
    HoverHandler {
        onPointChanged: surface.touch()
    }

    VideoRipple {
        anchors.fill: parent
        showing: surface.rippleShowing
        forward: surface.rippleForward
        seconds: surface.rippleSeconds
    }
    VideoControls {
        anchors.fill: parent
        player: root.player
        surface: surface
        title: root.title
        marks: root.marks
        hasPrevious: root.hasPrevious
        previousTitle: root.previousTitle
        hasNext: root.hasNext
        nextTitle: root.nextTitle
        fullscreen: root.fullscreen
        opacity: root.controlsShown ? 1 : 0
        visible: opacity > 0
        enabled: root.controlsShown
        onToggleFullscreen: root.toggleFullscreen()
        onPreviousRequested: root.previousRequested()
        onNextRequested: root.nextRequested()

        Behavior on opacity {
            NumberAnimation {
                duration: 220
            }
        }
    }
}
