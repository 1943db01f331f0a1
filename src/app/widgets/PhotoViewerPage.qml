import QtQuick
import QtQuick.Controls
import Quorvel

// One photo of the viewer, fitted inside the page and zoomable from 1 to 4
// times by pinching or by the mouse wheel; a zoomed photo pans by dragging.
// A spinner stands in while the photo arrives, a broken-image glyph when it
// cannot be loaded.
Flickable {
    id: root

    required property int page
    required property url url
    required property PhotoViewerController controller
    property real zoom: 1

    function zoomTo(next, centre) {
        const limited = Math.max(1, Math.min(4, next));
        root.zoom = limited;
        root.resizeContent(root.width * limited, root.height * limited, centre);
        root.returnToBounds();
    }

    contentWidth: width * zoom
    contentHeight: height * zoom
    interactive: zoom > 1
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Connections {
        target: root.controller
        function onZoomReset(index) {
            if (index === root.page)
                root.zoomTo(1, Qt.point(0, 0));
        }
    }

    Image {
        id: photo
        objectName: "viewer-photo-" + root.page
        width: root.contentWidth
        height: root.contentHeight
        source: root.url
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        Accessible.ignored: true
    }
    BusyIndicator {
        x: root.contentX + (root.width - width) / 2
        y: root.contentY + (root.height - height) / 2
        running: photo.status === Image.Loading
        visible: running
        opacity: 0.54
        palette.dark: "white"
    }
    Icon {
        objectName: "viewer-broken-" + root.page
        x: root.contentX + (root.width - width) / 2
        y: root.contentY + (root.height - height) / 2
        visible: photo.status === Image.Error
        name: "broken_image"
        size: 48
        color: Qt.rgba(1, 1, 1, 0.54)
    }

    PinchHandler {
        target: null
        property real startZoom: 1
        onActiveChanged: {
            if (active)
                startZoom = root.zoom;
            else
                root.controller.zoomEnded(root.page, root.zoom);
        }
        onActiveScaleChanged: root.zoomTo(startZoom * activeScale, centroid.position)
    }
    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: event => {
            root.zoomTo(root.zoom * Math.pow(1.0015, event.angleDelta.y), point.position);
            root.controller.zoomEnded(root.page, root.zoom);
        }
    }
}
