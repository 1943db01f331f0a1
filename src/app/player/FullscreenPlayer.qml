import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel

// The player's own full screen: a black page over the whole window (which
// goes full screen while it shows) with a second view of the same player.
// Its controls, F, Escape and a double click close it; a lesson step taken
// here closes it and the next lesson's player opens it again.
Popup {
    id: root

    required property HlsPlayerController player
    // The inline player, whose window goes full screen.
    required property Item host
    property string title
    property string spokenName: title
    property string watermark
    property var marks: []
    property bool hasPrevious: false
    property string previousTitle
    property bool hasNext: false
    property string nextTitle

    signal previousRequested
    signal nextRequested

    property int windowState: Window.Windowed

    // Opens only over a ready player.
    function show() {
        if (!root.player.ready || root.opened)
            return;
        root.open();
    }

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.NoAutoClose
    background: Rectangle {
        color: "black"
    }
    onOpened: {
        const window = root.host.Window.window;
        if (window) {
            root.windowState = window.visibility;
            window.showFullScreen();
        }
    }
    onClosed: {
        // Back to how the window was before.
        const window = root.host.Window.window;
        if (window)
            window.visibility = root.windowState;
    }

    contentItem: Item {
        objectName: "video-fullscreen-page"

        BusyIndicator {
            anchors.centerIn: parent
            visible: !root.player.ready
            running: visible
            Material.accent: Qv.mint
        }
        Loader {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height * root.player.aspectRatio)
            height: width / root.player.aspectRatio
            active: root.opened && root.player.ready
            sourceComponent: VideoSurface {
                player: root.player
                title: root.title
                spokenName: root.spokenName
                watermark: root.watermark
                marks: root.marks
                hasPrevious: root.hasPrevious
                previousTitle: root.previousTitle
                hasNext: root.hasNext
                nextTitle: root.nextTitle
                fullscreen: true
                onToggleFullscreen: root.close()
                onPreviousRequested: {
                    root.player.stepTakenInFullscreen();
                    root.close();
                    root.previousRequested();
                }
                onNextRequested: {
                    root.player.stepTakenInFullscreen();
                    root.close();
                    root.nextRequested();
                }
                Component.onCompleted: forceActiveFocus()
            }
        }
    }
}
