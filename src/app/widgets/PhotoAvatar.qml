import QtQuick
import Qt5Compat.GraphicalEffects
import Quorvel

// A person's round picture: the photo from the backend, scaled to cover and
// clipped to a circle, or the initials while there is none or it cannot be
// loaded. While the photo loads the space stays empty; an empty address
// requests nothing.
Item {
    id: root

    required property string name
    // As the backend gives it: a path or an address; "" for none.
    property string photoUrl: ""
    required property real size
    readonly property bool photoShown: photo.status === Image.Ready

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    Accessible.role: Accessible.Graphic
    Accessible.name: name

    BackendAddress {
        id: backend
        path: root.photoUrl
    }
    Avatar {
        objectName: "photo-avatar-initials"
        name: root.name
        size: root.size
        visible: photo.status === Image.Null || photo.status === Image.Error
    }
    Image {
        id: photo
        // The name goes with whichever draws the photo.
        objectName: clipped.needed ? "" : "photo-avatar-photo"
        anchors.fill: parent
        source: backend.address
        sourceSize.width: Math.ceil(root.size * 2)
        sourceSize.height: Math.ceil(root.size * 2)
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        visible: status === Image.Ready && !clipped.needed
        Accessible.ignored: true
        layer.enabled: !clipped.needed
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: photo.width
                height: photo.height
                radius: width / 2
            }
        }
    }
    ClippedPhoto {
        id: clipped
        objectName: needed ? "photo-avatar-photo" : ""
        anchors.fill: parent
        image: photo
        radius: width / 2
    }
}
