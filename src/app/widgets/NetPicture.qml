import QtQuick
import Qt5Compat.GraphicalEffects
import Quorvel

// A picture from an address (a path of the backend's, or a whole address)
// over a quiet violet box with a glyph: the box stands until the picture's
// first frame has arrived (a picture already in memory shows at once) and
// stays when it cannot be loaded. The picture covers the whole box, cropped,
// with the box's `radius`.
Rectangle {
    id: root

    property string url
    // The glyph of the box while there is no picture.
    property string icon: "image"
    readonly property bool ready: picture.status === Image.Ready

    color: Qv.violetSoft

    BackendAddress {
        id: backend
        path: root.url
    }
    Icon {
        anchors.centerIn: parent
        visible: !root.ready
        name: root.icon
        size: Math.max(16, Math.min(40, Math.min(root.width, root.height) * 0.35))
        color: Qv.violet
        opacity: 0.35
        Accessible.ignored: true
    }
    Image {
        id: picture
        objectName: "net-picture"
        anchors.fill: parent
        source: backend.address
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        cache: true
        visible: root.ready && !clipped.needed
        Accessible.ignored: true
        layer.enabled: root.radius > 0 && !clipped.needed
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: picture.width
                height: picture.height
                radius: root.radius
            }
        }
    }
    ClippedPhoto {
        id: clipped
        anchors.fill: parent
        image: picture
        radius: root.radius
    }
}
