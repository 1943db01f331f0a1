import QtQuick
import QtQuick.Controls
import Quorvel

// The page-turn reader: the turner filling the window, the page counter
// while the bars are hidden, and the top and bottom bars that slide away 3 s
// after the start and come back on a tap in the middle of the page. The
// turner takes the focus when the reader opens, so the page keys turn it.
Item {
    id: root

    required property MaterialScreenController screen
    required property ReaderController reader
    readonly property alias turner: turner

    Component.onCompleted: turner.forceActiveFocus()

    PageTurner {
        id: turner
        objectName: "page-turner"
        anchors.fill: parent
        reader: root.reader
        count: root.reader.pageCount
        dragEnabled: zoom <= 1.01
        focus: true
        activeFocusOnTab: true
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Page %1 of %2").arg(root.reader.page).arg(root.reader.pageCount)
        onTurned: index => root.reader.showPage(index + 1)
        onTapped: root.reader.toggleChrome()

        PinchHandler {
            id: pinch
            target: null
            property real last: 1
            onActiveChanged: last = 1
            onActiveScaleChanged: {
                turner.zoomBy(activeScale / last, centroid.position.x, centroid.position.y);
                last = activeScale;
            }
        }
    }

    // The page shown: still loading, or failed with its retry.
    BusyIndicator {
        anchors.centerIn: parent
        visible: !turner.busy && root.reader.pageCount > 0 && root.reader.currentStatus === ReaderController.Loading
        running: visible
        Accessible.name: qsTr("Loading")
    }
    Column {
        objectName: "page-failed"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 320)
        spacing: 14
        visible: !turner.busy && root.reader.currentStatus === ReaderController.Failed

        QvText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("This page did not load.")
            color: "white"
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        QvButton {
            objectName: "page-retry"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Try again")
            Accessible.name: text
            onClicked: root.reader.retry(root.reader.page)
        }
    }

    QvText {
        objectName: "page-counter"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 14
        text: root.reader.page + " / " + root.reader.pageCount
        color: Qt.rgba(1, 1, 1, 0.75)
        textStyle: Qv.LabelMedium
        opacity: root.reader.chromeShown ? 0 : 1
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation {
                duration: 320
            }
        }
    }

    Rectangle {
        id: topBar
        objectName: "reader-top-bar"
        width: parent.width
        height: 72
        y: root.reader.chromeShown ? 0 : -140
        color: Qt.rgba(Qv.readerGround.r, Qv.readerGround.g, Qv.readerGround.b, 0.86)
        Behavior on y {
            NumberAnimation {
                duration: 320
                easing.type: Easing.OutCubic
            }
        }

        GlassButton {
            id: back
            objectName: "reader-back"
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            icon: "arrow_back"
            tooltip: qsTr("Back")
            onTapped: StudentApp.router.back("/")
        }
        Column {
            anchors.left: back.right
            anchors.leftMargin: 12
            anchors.right: download.visible ? download.left : parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Overline {
                width: parent.width
                text: qsTr("Protected notes")
                color: Qv.mint
            }
            PageHeading {
                objectName: "reader-heading"
                width: parent.width
                text: root.screen.title
                color: "white"
                textStyle: Qv.TitleMedium
            }
        }
        GlassButton {
            id: download
            objectName: "reader-download"
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            visible: root.screen.downloadUrl !== ""
            icon: "download"
            tooltip: qsTr("Download")
            onTapped: root.screen.openDownload()
        }
    }

    Rectangle {
        objectName: "reader-bottom-bar"
        width: parent.width
        height: 96
        y: root.reader.chromeShown ? parent.height - height : parent.height + 160 - height
        color: Qt.rgba(Qv.readerGround.r, Qv.readerGround.g, Qv.readerGround.b, 0.86)
        Behavior on y {
            NumberAnimation {
                duration: 320
                easing.type: Easing.OutCubic
            }
        }

        Column {
            anchors.fill: parent
            anchors.margins: 14
            spacing: 8

            Rectangle {
                width: shield.implicitWidth + 20
                height: 26
                radius: 13
                color: Qt.rgba(1, 1, 1, 0.1)
                ProtectedLine {
                    id: shield
                    anchors.centerIn: parent
                }
            }
            QvText {
                objectName: "page-indicator"
                text: qsTr("Page %1 of %2").arg(root.reader.page).arg(root.reader.pageCount)
                color: "white"
                textStyle: Qv.LabelLarge
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            PageTrack {
                width: parent.width
                fraction: root.reader.track
            }
        }
    }
}
