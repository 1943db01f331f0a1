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

    Component.onCompleted: {
        skipToDrawn();
        precacheLimit.start();
    }

    Rectangle {
        objectName: "brand-splash"
        anchors.fill: parent
        color: "white"
        opacity: 1 - timeline.fadeOut

        // The artwork goes when the run is over, and its pictures (kept out
        // of the image cache, as they show once) leave memory with it.
        Loader {
            anchors.centerIn: parent
            active: !root.done
            sourceComponent: board
        }
    }

    Component {
        id: board

        Item {
            id: artboard
            width: Math.max(0, Math.min(root.width - 16, root.height * 2.5))
            height: width / 2.5
            // Each layer is drawn on the whole 1400 × 560 artboard but fills
            // only a small part of it: only that part (with a margin) is
            // loaded and drawn, at its place on the board. Decoding, memory
            // and every frame's blending then cover the letters, not the
            // empty board five times over.
            readonly property real unit: width / 1400

            function checkImages() {
                for (const layer of [first, second, bar, cap, byLine]) {
                    if (layer.status === Image.Loading || layer.status === Image.Null)
                        return;
                }
                root.start();
            }

            Component.onCompleted: checkImages()

            Image {
                id: first
                source: "qrc:/assets/brand/splash-wordmark-lumen.png"
                x: 108 * artboard.unit
                y: 186 * artboard.unit + (1 - timeline.firstWordmark) * 0.06 * artboard.height
                width: 642 * artboard.unit
                height: 154 * artboard.unit
                sourceClipRect: Qt.rect(108, 186, 642, 154)
                asynchronous: true
                cache: false
                opacity: Math.min(timeline.firstWordmark / 0.7, 1)
                onStatusChanged: artboard.checkImages()
            }
            Image {
                id: second
                source: "qrc:/assets/brand/splash-wordmark-pad.png"
                x: 778 * artboard.unit
                y: 177 * artboard.unit + (1 - timeline.secondWordmark) * 0.06 * artboard.height
                width: 343 * artboard.unit
                height: 207 * artboard.unit
                sourceClipRect: Qt.rect(778, 177, 343, 207)
                asynchronous: true
                cache: false
                opacity: Math.min(timeline.secondWordmark / 0.7, 1)
                onStatusChanged: artboard.checkImages()
            }
            Item {
                width: artboard.width * timeline.barEdge
                height: artboard.height
                clip: true
                Image {
                    id: bar
                    source: "qrc:/assets/brand/splash-bar.png"
                    x: 758 * artboard.unit
                    y: 397 * artboard.unit
                    width: 357 * artboard.unit
                    height: 39 * artboard.unit
                    sourceClipRect: Qt.rect(758, 397, 357, 39)
                    asynchronous: true
                    cache: false
                    onStatusChanged: artboard.checkImages()
                }
            }
            Image {
                id: cap
                source: "qrc:/assets/brand/splash-cap.png"
                x: 1032 * artboard.unit
                y: 72 * artboard.unit - (1 - timeline.cap) * 0.45 * artboard.height
                width: 217 * artboard.unit
                height: 122 * artboard.unit
                sourceClipRect: Qt.rect(1032, 72, 217, 122)
                asynchronous: true
                cache: false
                opacity: timeline.capFade
                onStatusChanged: artboard.checkImages()
            }
            Image {
                id: byLine
                source: "qrc:/assets/brand/splash-by.png"
                x: 875 * artboard.unit
                y: 458 * artboard.unit
                width: 234 * artboard.unit
                height: 61 * artboard.unit
                sourceClipRect: Qt.rect(875, 458, 234, 61)
                asynchronous: true
                cache: false
                opacity: timeline.byLine
                onStatusChanged: artboard.checkImages()
            }
        }
    }
}
