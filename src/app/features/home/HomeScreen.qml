import QtQuick
import Quorvel

// The home screen at "/": the five tabs (Today, Courses, Tests, Learn, Me),
// each built on its first visit and kept, in the navigation layout the
// window asks for; a consent gate in front of everything while a consent
// waits for an answer. `tab` is the route's.
Item {
    id: root

    property int tab: 0
    readonly property alias controller: home

    objectName: "homeScreen"

    HomeController {
        id: home
        routeTab: root.tab
    }

    Component.onCompleted: home.startAfterFirstFrame(root)

    Loader {
        objectName: "consentGateSlot"
        anchors.fill: parent
        active: home.gateShown
        sourceComponent: ConsentGate {
            consent: home.gateConsent
            canPutOff: home.gateCanPutOff
            onPutOff: home.putOff()
        }
    }

    // Nothing of the tabs is built while the gate shows.
    Loader {
        anchors.fill: parent
        active: !home.gateShown
        sourceComponent: HomeLayout {
            controller: home
        }
    }
}
