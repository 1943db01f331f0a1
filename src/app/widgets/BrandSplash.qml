import QtQuick
import Quorvel

// The start-up brand animation, laid over the whole window as the topmost
// layer: the wordmark assembles itself from five artwork layers, holds, and
// the white layer fades away. It plays once and never takes pointer input,
// so the page beneath is usable while it fades; once done it takes no space.
Item {
    id: root

    // Start fully drawn (the 1500 ms moment) and play only the rest.
    property bool reducedMotion: false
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
        onFinished: root.done = true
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
        play.from = timeline.elapsed;
        play.duration = 2300 - timeline.elapsed;
        play.start();
    }

    function checkImages() {
        for (const layer of [first, second, bar, cap, byLine]) {
            if (layer.status === Image.Loading || layer.status === Image.Null)
                return;
        }
        start();
    }

    Component.onCompleted: {
        if (reducedMotion)
            timeline.elapsed = 1500;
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
                source: "qrc:/assets/brand/splash-wordmark-lumen.png"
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
                source: "qrc:/assets/brand/splash-wordmark-pad.png"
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
                    source: "qrc:/assets/brand/splash-bar.png"
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                    onStatusChanged: root.checkImages()
                }
            }
            Image {
                id: cap
                width: board.width
                height: board.height
                source: "qrc:/assets/brand/splash-cap.png"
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
                source: "qrc:/assets/brand/splash-by.png"
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                opacity: timeline.byLine
                onStatusChanged: root.checkImages()
            }
        }
    }
}
