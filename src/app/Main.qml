import QtQuick
import Quorvel

// The app's root page: the app's layers (AppLayers: the routed pages and
// what lies over them), and the brand splash, last so that it covers
// everything while it plays.
//
// The splash is the first thing drawn and needs nothing of the app, so it
// comes at once. The rest is built once the app is ready (its stored
// sign-ins, language and fonts loaded: main sets `appReady`), and not before
// the splash's first frame is on screen: building the first page and drawing
// it the first time take far longer than that frame, and the splash covers
// the page until it fades.
Rectangle {
    id: root

    property bool appReady: false
    property bool firstFrameShown: false

    objectName: "appRoot"
    color: Qv.canvas

    Connections {
        target: root.Window.window
        enabled: !root.firstFrameShown
        function onFrameSwapped() {
            root.firstFrameShown = true;
        }
    }

    Loader {
        anchors.fill: parent
        active: root.appReady && root.firstFrameShown
        source: "AppLayers.qml"
    }

    BrandSplash {
        objectName: "brandSplash"
    }
}
