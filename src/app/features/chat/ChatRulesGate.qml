import QtQuick
import Quorvel

// The gate in front of every chat screen: while the student's chat settings
// load, a page of three grey blocks; chat not part of the student's courses,
// the unavailable page; the rules not accepted yet, the rules page with
// "I agree"; else (or when the settings failed to load) the screen itself,
// `content`. `inCard` lays the two pages out for the desktop's centred card
// (no top bar, as tall as their content).
Item {
    id: root

    property Component content: null
    property bool inCard: false
    readonly property alias gate: gate
    readonly property var shown: loader.item

    implicitHeight: loader.implicitHeight

    ChatGateController {
        id: gate
        onFailed: error => Kit.showMessage(Kit.errorText(error, Kit.language))
    }

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: gate.page === "open" ? root.content
                       : gate.page === "rules" ? rules
                       : gate.page === "unavailable" ? unavailable : loading
    }

    Component {
        id: rules
        ChatRulesScreen {
            inCard: root.inCard
            busy: gate.busy
            onAgreed: gate.acceptRules()
        }
    }
    Component {
        id: unavailable
        ChatUnavailableScreen {
            inCard: root.inCard
        }
    }
    Component {
        id: loading
        PageScaffold {
            objectName: "chat-gate-loading"
            title: ""
            barShown: !root.inCard
            Skeleton {
                x: 20
                y: 12
                width: parent.width - 40
                heights: [72, 72, 72]
            }
        }
    }
}
