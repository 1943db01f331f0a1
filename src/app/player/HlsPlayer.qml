import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel

// The one video view of the app: the poster and a spinner while loading, the
// sample notice, the failure with "Try again", the video surface once ready,
// and the moving watermark in every phase. Hosts set the address and listen
// to the controller's signals (progress, ended, livePosition, renewRequested).
Item {
    id: root

    property string url
    property string poster
    property string watermark
    property string title
    // What a screen reader calls the video, where the host shows no title.
    property string spokenName: title
    property bool isLive: false
    property int startAt: 0
    property bool autoplay: false
    // Whole seconds marked on the seek bar (the lesson's timed notes).
    property var marks: []
    property bool hasPrevious: false
    property string previousTitle
    property bool hasNext: false
    property string nextTitle
    // A full screen the host owns (the live page): the player asks it
    // instead of opening its own.
    property bool hostFullscreen: false
    property bool fullscreen: false
    readonly property alias controller: hls

    signal previousRequested
    signal nextRequested
    signal fullscreenToggleRequested

    function toggleFullscreen() {
        if (root.hostFullscreen)
            root.fullscreenToggleRequested();
        else
            fullscreenView.show();
    }

    HlsPlayerController {
        id: hls
        url: root.url
        isLive: root.isLive
        startAt: root.startAt
        autoplay: root.autoplay
        hasSteps: root.hasPrevious || root.hasNext
        onFullscreenRequested: fullscreenView.show()
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }
    Image {
        anchors.fill: parent
        visible: !hls.ready && root.poster !== "" && !hls.demo
        source: visible ? root.poster : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
    Loader {
        anchors.fill: parent
        sourceComponent: hls.phase === HlsPlayerController.Ready ? surfaceView
            : hls.phase === HlsPlayerController.Demo ? demoNotice
            : hls.phase === HlsPlayerController.Failed ? failureNotice : spinner
    }
    MovingMark {
        anchors.fill: parent
        visible: !hls.ready && root.watermark !== ""
        text: root.watermark
        index: hls.markIndex
    }
    FullscreenPlayer {
        id: fullscreenView
        player: hls
        host: root
        title: root.title
        spokenName: root.spokenName
        watermark: root.watermark
        marks: root.marks
        hasPrevious: root.hasPrevious
        previousTitle: root.previousTitle
        hasNext: root.hasNext
        nextTitle: root.nextTitle
        onPreviousRequested: root.previousRequested()
        onNextRequested: root.nextRequested()
    }

    Component {
        id: surfaceView
        VideoSurface {
            player: hls
            title: root.title
            spokenName: root.spokenName
            watermark: root.watermark
            marks: root.marks
            hasPrevious: root.hasPrevious
            previousTitle: root.previousTitle
            hasNext: root.hasNext
            nextTitle: root.nextTitle
            fullscreen: root.hostFullscreen && root.fullscreen
            onToggleFullscreen: root.toggleFullscreen()
            onPreviousRequested: root.previousRequested()
            onNextRequested: root.nextRequested()
        }
    }
    Component {
        id: demoNotice
        VideoMessage {
            objectName: "video-demo"
            iconName: "play_circle_outline"
            text: qsTr("A sample lecture — in the app, the coaching's video plays here.")
        }
    }
    Component {
        id: failureNotice
        VideoMessage {
            objectName: "video-failure"
            iconName: "error_outline"
            text: qsTr("The video could not be played.")
            detail: hls.failure
            actionLabel: qsTr("Try again")
            onAction: hls.retry()
        }
    }
    Component {
        id: spinner
        BusyIndicator {
            objectName: "video-loading"
            anchors.centerIn: parent
            running: true
            Material.accent: Qv.mint
        }
    }
}
