import QtQuick
import QtQuick.Controls
import Quorvel

// The desktop reader: the top bar with the page shown, the zoom and the
// download, and below it the document's title and every page in one
// scrolling column. The column takes the focus when the reader opens; the
// page keys (Page Down, Page Up, the arrows, Space) turn it a page at a time.
Item {
    id: root

    required property MaterialScreenController screen
    required property ReaderController reader
    readonly property real cardWidth: Math.max(320, Math.min(900, width - 64)) * reader.deskZoom
    readonly property real pageExtent: cardWidth * 1.414 + 20

    function turnTo(page) {
        if (page === 1)
            pages.positionViewAtBeginning();
        else
            pages.positionViewAtIndex(page - 1, ListView.Beginning);
    }

    Component.onCompleted: pages.forceActiveFocus()

    DeskTopBar {
        id: bar
        width: parent.width
        crumbs: [{label: root.screen.title}]
        trailing: Row {
            spacing: 8

            Text {
                objectName: "page-indicator"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Page %1 of %2").arg(root.reader.page).arg(root.reader.pageCount)
                font: Qv.font(Qv.LabelMedium)
                color: Qv.muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            DeskButton {
                objectName: "zoom-out"
                text: "−"
                Accessible.name: qsTr("Zoom out")
                ToolTip.visible: hovered
                ToolTip.text: "−"
                onClicked: root.reader.zoomOut()
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Math.round(root.reader.deskZoom * 100) + "%"
                font: Qv.font(Qv.LabelMedium)
                color: Qv.ink
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Zoom %1").arg(text)
            }
            DeskButton {
                objectName: "zoom-in"
                text: "+"
                Accessible.name: qsTr("Zoom in")
                ToolTip.visible: hovered
                ToolTip.text: "+"
                onClicked: root.reader.zoomIn()
            }
            DeskButton {
                objectName: "desk-download"
                visible: root.screen.downloadUrl !== ""
                iconName: "download"
                text: qsTr("Download")
                onClicked: root.screen.openDownload()
            }
        }
    }

    ListView {
        id: pages
        objectName: "page-turner"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        topMargin: 24
        bottomMargin: 24
        clip: true
        model: root.reader.pageCount
        boundsBehavior: Flickable.StopAtBounds
        focus: true
        activeFocusOnTab: true
        // No current page: the column itself keeps the focus, so the page
        // keys reach it and Tab leaves it for the next control.
        currentIndex: -1
        Accessible.role: Accessible.Document
        Accessible.name: qsTr("Page %1 of %2").arg(root.reader.page).arg(root.reader.pageCount)
        Keys.onPressed: event => {
            const page = root.reader.pageForKey(event.key, event.modifiers);
            if (page > 0) {
                event.accepted = true;
                root.turnTo(page);
            }
        }
        ScrollBar.vertical: ScrollBar {
            policy: ScrollBar.AlwaysOn
        }
        onContentYChanged: root.reader.deskScrolled(contentY + topMargin, root.pageExtent)

        header: Item {
            width: pages.width
            height: heading.implicitHeight + 16

            PageHeading {
                id: heading
                objectName: "reader-heading"
                x: Math.max(16, (parent.width - root.cardWidth) / 2)
                width: Math.min(root.cardWidth, parent.width - 32)
                text: root.screen.title
            }
        }

        delegate: Item {
            id: slot

            required property int index
            readonly property int number: index + 1

            width: pages.width
            height: root.pageExtent

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.cardWidth
                height: parent.height - 20
                radius: 4
                color: "white"
                border.color: Qv.deskLine
                clip: true

                DemoPage {
                    anchors.centerIn: parent
                    visible: root.screen.demoPages
                    width: Math.min(parent.width, parent.height * 0.7072135785007072)
                    height: width / 0.7072135785007072
                    page: slot.number
                    title: root.screen.title
                    watermark: root.screen.watermark
                    heading: slot.number === 1 ? qsTr("Introduction") : qsTr("Section %1").arg(slot.number)
                }
                TrimmedPage {
                    id: picture
                    objectName: "page-image-" + slot.number
                    anchors.centerIn: parent
                    visible: !root.screen.demoPages && status === ReaderController.Ready
                    reader: root.screen.demoPages ? null : root.reader
                    page: slot.number
                    pixelWidth: Math.max(600, Math.min(2400, Math.round(root.cardWidth * Screen.devicePixelRatio)))
                    width: Math.min(parent.width, parent.height * aspect)
                    height: width / aspect
                }
                BusyIndicator {
                    anchors.centerIn: parent
                    visible: !root.screen.demoPages && picture.status === ReaderController.Loading
                    running: visible
                }
                QvButton {
                    objectName: "page-retry-" + slot.number
                    anchors.centerIn: parent
                    visible: !root.screen.demoPages && picture.status === ReaderController.Failed
                    text: qsTr("Try again")
                    onClicked: root.reader.retry(slot.number)
                }
            }
        }
    }
}
