import QtQuick
import Quorvel

// The photo viewer's page: the photos in a pager on black, each zoomable by
// pinch or wheel (a zoomed photo keeps the pager from swiping), a top bar
// with Back and the counter, and the photo's caption at the bottom.
// `closed` asks whoever shows it to close it.
Rectangle {
    id: root

    // Maps of `caption` and `url`.
    required property var photos
    property int initialIndex: 0
    signal closed

    objectName: "photo-viewer"
    color: "black"
    clip: true
    focus: true

    Keys.onLeftPressed: pager.decrementCurrentIndex()
    Keys.onRightPressed: pager.incrementCurrentIndex()
    Keys.onEscapePressed: root.closed()

    PhotoViewerController {
        id: viewer
        photos: root.photos
        initialIndex: root.initialIndex
    }

    ListView {
        id: pager
        objectName: "viewer-pager"
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 250
        boundsBehavior: Flickable.StopAtBounds
        interactive: !viewer.zoomLocked
        // Pages are made as they come into view.
        cacheBuffer: 0
        model: viewer.count
        currentIndex: viewer.index
        onCurrentIndexChanged: viewer.showPage(currentIndex)
        Component.onCompleted: positionViewAtIndex(viewer.index, ListView.Beginning)

        delegate: PhotoViewerPage {
            required property int index
            width: pager.width
            height: pager.height
            page: index
            url: viewer.urlAt(index)
            controller: viewer
        }
    }

    PhotoCaption {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        caption: viewer.caption
    }

    Rectangle {
        id: topBar
        width: parent.width
        height: 56
        color: Qt.rgba(0, 0, 0, 0.35)

        GlassButton {
            objectName: "viewer-back"
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            icon: "arrow_back_rounded"
            tooltip: qsTr("Back")
            onTapped: root.closed()
        }
        QvText {
            objectName: "viewer-count"
            anchors.centerIn: parent
            visible: viewer.counterShown
            text: viewer.counterText
            textStyle: Qv.TitleSmall
            color: "white"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
