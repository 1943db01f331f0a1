import QtQuick
import Quorvel

// What the app's root page lays over the window once the app is up, bottom
// to top: the routed pages, the live-test layer, the signed-out notice while
// one is held, the messages and the push banner. The root page loads this
// file by its address when it is needed, so that neither it nor the modules
// it uses (the controls among them) are loaded before the splash is drawn.
Item {
    RouterView {
        objectName: "routerView"
        anchors.fill: parent
        router: StudentApp.router
    }

    LiveTestLayer {
        objectName: "liveTestLayer"
        anchors.fill: parent
        controller: StudentApp.liveTest
        location: StudentApp.router.location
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
}
