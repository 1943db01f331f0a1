import QtQuick
import Qt5Compat.GraphicalEffects
import Quorvel

// A chat photo from the backend at `path`, scaled to cover its box and
// rounded; a pale grey box with a broken-image mark while there is no
// picture to show (none, or one that cannot be loaded).
Item {
    id: root

    property string path
    property real radius: 9
    readonly property url address: backend.address
    readonly property size naturalSize: photo.status === Image.Ready ? Qt.size(photo.implicitWidth, photo.implicitHeight) : Qt.size(0, 0)
    readonly property bool broken: photo.status === Image.Error || photo.status === Image.Null

    BackendAddress {
        id: backend
        path: root.path
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: ChatLook.brokenFill
        visible: photo.status !== Image.Ready
    }
    Icon {
        anchors.centerIn: parent
        visible: root.broken
        name: "broken_image_outlined"
        size: 32
        color: ChatLook.meta
    }
    Image {
        id: photo
        anchors.fill: parent
        source: backend.address
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        visible: status === Image.Ready && !clipped.needed
        Accessible.ignored: true
        layer.enabled: !clipped.needed
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: photo.width
                height: photo.height
                radius: root.radius
            }
        }
    }
    ClippedPhoto {
        id: clipped
        anchors.fill: parent
        image: photo
        radius: root.radius
    }
}
