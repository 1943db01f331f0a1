import QtQuick
import QtQuick.Controls
import Quorvel

// The lesson's "More" menu with its one item: "Rate this lesson", or
// "Change my rating" once rated.
ToolButton {
    id: root

    property bool rated: false
    property color iconColor: "white"

    signal rateChosen

    objectName: "lesson-menu"
    implicitWidth: 44
    implicitHeight: 44
    padding: 0
    hoverEnabled: true
    Accessible.name: qsTr("More")
    ToolTip.visible: hovered
    ToolTip.text: qsTr("More")
    ToolTip.delay: 500
    contentItem: Icon {
        name: "more_vert"
        size: 22
        color: root.iconColor
    }
    onClicked: menu.open()

    Menu {
        id: menu
        y: root.height
        MenuItem {
            objectName: "lesson-menu-rate"
            height: 48
            text: root.rated ? qsTr("Change my rating") : qsTr("Rate this lesson")
            Accessible.name: text
            onTriggered: root.rateChosen()
        }
    }
}
