import QtQuick
import QtQuick.Controls
import Quorvel

// A routed page's frame: a top bar with Back and the title, the desktop's
// breadcrumbs beside the title when a page gives them, and the content below.
// Back (the button, Alt+Left, the Back key and the mouse's back button) goes
// to the page underneath, or to `backTo` when there is none.
Rectangle {
    id: root

    required property string title
    // Where Back leads when this page is the only one (the screen's own
    // fall-back route).
    property string backTo: "/"
    // Shown after the title on desktop windows.
    property Component breadcrumbs: null
    property Router router: StudentApp.router
    // Off: the page draws its own header (or none) from the top.
    property bool barShown: true
    // The page's content, laid out below the top bar.
    default property alias content: body.data

    // A page in a state of its own (a full screen) holds Back: it is told
    // with `backHeld` and the page stays.
    property bool holdsBack: false

    signal backHeld

    function back() {
        if (root.holdsBack)
            root.backHeld();
        else
            root.router.back(root.backTo);
    }

    color: Qv.canvas

    Shortcut {
        sequences: ["Alt+Left", "Back"]
        enabled: root.visible
        onActivated: root.back()
    }

    TapHandler {
        acceptedButtons: Qt.BackButton
        onTapped: root.back()
    }

    Item {
        id: bar
        objectName: "page-bar"
        width: parent.width
        height: 64
        visible: root.barShown

        QvButton {
            id: backButton
            objectName: "page-back"
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            kind: "text"
            iconName: "arrow_back"
            leftPadding: 10
            rightPadding: 10
            Accessible.name: qsTr("Back")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Back")
            ToolTip.delay: 500
            onClicked: root.back()
        }
        PageHeading {
            id: titleText
            objectName: "page-title"
            anchors.left: backButton.right
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width - x - 20 - (crumbs.item ? crumbs.width + 16 : 0))
            text: root.title
        }
        Loader {
            id: crumbs
            anchors.left: titleText.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            active: root.breadcrumbs !== null && Qv.desktop
            sourceComponent: root.breadcrumbs
        }
    }

    Item {
        id: body
        anchors.top: root.barShown ? bar.bottom : parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
