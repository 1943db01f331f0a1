import QtQuick
import Quorvel

// The page reader of a paged document: pages turned like paper on narrow
// windows, a zoomable column of pages in the desktop layout on a wide one.
Rectangle {
    id: root

    required property MaterialScreenController screen
    readonly property alias reader: readerController
    readonly property bool desk: Adaptive.desktopLayout && Adaptive.isWide

    objectName: "material-reader"
    color: root.desk ? Qv.canvas : Qv.readerGround

    ReaderController {
        id: readerController
        screen: root.screen
        introductionText: qsTr("Introduction")
        sectionText: qsTr("Section %1")
    }

    Loader {
        anchors.fill: parent
        sourceComponent: root.desk ? deskReader : turnReader
    }

    Component {
        id: turnReader
        PageTurnReader {
            screen: root.screen
            reader: readerController
        }
    }
    Component {
        id: deskReader
        DeskPageReader {
            screen: root.screen
            reader: readerController
        }
    }
}
