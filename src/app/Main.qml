import QtQuick
import Quorvel

// The app's root page: the routed pages, then, bottom to top, the live-test
// layer, the signed-out notice while one is held, the messages and the push
// banner, and the brand splash, last so that it covers everything while it
// plays.
Rectangle {
    id: root

    objectName: "appRoot"
    color: Qv.canvas

    RouterView {
        id: pages
        objectName: "routerView"
        anchors.fill: parent
        router: StudentApp.router
    }

    // Filled by the live-test feature; empty until then.
    Item {
        id: liveTestLayer
        objectName: "liveTestLayer"
        anchors.fill: parent
    }

    Loader {
        anchors.fill: parent
        active: StudentApp.signedOutNotices.shown
        sourceComponent: SignedOutScreen {
            notices: StudentApp.signedOutNotices
        }
    }

    SnackHost {}

    PushBanner {
        controller: StudentApp.push
    }

    BrandSplash {
        objectName: "brandSplash"
    }
}
