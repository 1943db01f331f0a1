import QtQuick
import Quorvel

// The start-up brand animation, laid over the whole window as the topmost
// layer: the wordmark assembles itself from five artwork layers, holds, and
// the white layer fades away. It plays once and never takes pointer input,
// so the page beneath is usable while it fades; once done it takes no space.
Item {
    id: root

    // Start fully drawn (the 1500 ms moment) and play only the rest. The
    // desktop's setting may still arrive while the artwork loads or plays.
    property bool reducedMotion: Qv.reducedMotion
    property bool done: false
    property bool started: false
    readonly property alias elapsed: timeline.elapsed

    visible: !done
    enabled: false
    width: done ? 0 : (parent ? parent.width : 0)
    height: done ? 0 : (parent ? parent.height : 0)
    Accessible.ignored: true

    BrandSplashTimeline {
        id: timeline
    }

    NumberAnimation {
        id: play
        target: timeline
        property: "elapsed"
        to: 2300
        // Only the end of the timeline ends the run, not a stop on the way
        // (a skip to the drawn wordmark).
        onFinished: {
            if (timeline.elapsed >= 2300)
                root.done = true;
        }
    }

    // The artwork may take a moment to decode; the animation waits for it,
    // but never longer than this.
    Timer {
        id: precacheLimit
        interval: 800
        onTriggered: root.start()
    }

    function start() {
        if (started || done)
            return;
        started = true;
        precacheLimit.stop();
        playOn();
    }

    function playOn() {
        play.stop();
        play.from = timeline.elapsed;
        play.duration = 2300 - timeline.elapsed;
        play.start();
    }

    function skipToDrawn() {
        if (!reducedMotion || done || timeline.elapsed >= 1500)
            return;
        play.stop();
        timeline.elapsed = 1500;
        if (started)
            playOn();
    }

    onReducedMotionChanged: skipToDrawn()

    // The artwork, and none once the run is over, so its pictures leave memory.
    function art(layer) {
        return done ? "" : "qrc:/assets/brand/splash-" + layer + ".png";
    }

    function checkImages() {
        for (const layer of [first, second, bar, cap, byLine]) {
            if (layer.status === Image.Loading || layer.status === Image.Null)
                return;
        }
        start();
    }

    Component.onCompleted: {
        skipToDrawn();
        precacheLimit.start();
        checkImages();
    }

    Rectangle {
        objectName: "brand-splash"
        anchors.fill: parent
        color: "white"
        opacity: 1 - timeline.fadeOut

        Item {
            id: board
            anchors.centerIn: parent
            width: Math.max(0, Math.min(parent.width - 16, parent.height * 2.5))
            height: width / 2.5

            Image {
                id: first
                width: board.width
                height: board.height
                source: root.art("wordmark-lumen")
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                y: (1 - timeline.firstWordmark) * 0.06 * height
                opacity: Math.min(timeline.firstWordmark / 0.7, 1)
                onStatusChanged: root.checkImages()
            }
            Image {
                id: second
                width: board.width
                height: board.height
                source: root.art("wordmark-pad")
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                y: (1 - timeline.secondWordmark) * 0.06 * height
                opacity: Math.min(timeline.secondWordmark / 0.7, 1)
                onStatusChanged: root.checkImages()
            }
            Item {
                width: board.width * timeline.barEdge
                height: board.height
                clip: true
                Image {
                    id: bar
                    width: board.width
                    height: board.height
                    source: root.art("bar")
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                    onStatusChanged: root.checkImages()
                }
            }
            Image {
                id: cap
                width: board.width
                height: board.height
                source: root.art("cap")
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                y: -(1 - timeline.cap) * 0.45 * height
                opacity: timeline.capFade
                onStatusChanged: root.checkImages()
            }
            Image {
                id: byLine
                width: board.width
                height: board.height
                source: root.art("by")
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                opacity: timeline.byLine
                onStatusChanged: root.checkImages()
            }
        }
    }
}
