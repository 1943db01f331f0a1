import QtQuick
import Qt5Compat.GraphicalEffects
import Quorvel

// The student's round photo, or the initials of `name` while there is none,
// while the first photo loads and whenever it cannot be loaded. A new
// address loads behind the picture on show, which stays until the new one
// has arrived. A lapsed signed address is still shown until a fresh one
// comes (the run's photo address asks for it).
Item {
    id: root

    required property string name
    required property real size
    readonly property bool hasPhoto: source.hasPhoto
    // The last address that loaded, once one has.
    property url shownAddress
    property bool addressLoaded: false
    readonly property bool photoShown: source.hasPhoto && !incoming.failed && addressLoaded

    implicitWidth: size
    implicitHeight: size
    // A removed photo is not shown again while a later one loads.
    onHasPhotoChanged: {
        if (!hasPhoto)
            addressLoaded = false;
    }
    Accessible.role: Accessible.Graphic
    Accessible.name: name

    StudentPhotoSource {
        id: source
    }
    Avatar {
        name: root.name
        size: root.size
        visible: !root.photoShown
    }
    // Loads the current address; the circle takes it once it is in.
    Image {
        id: incoming
        readonly property bool failed: status === Image.Error
        visible: false
        source: source.address
        sourceSize.width: Math.ceil(root.size * 2)
        sourceSize.height: Math.ceil(root.size * 2)
        asynchronous: true
        onStatusChanged: {
            if (status === Image.Ready) {
                root.shownAddress = incoming.source;
                root.addressLoaded = true;
            }
        }
    }
    // One circle per address, made when it is shown: the painter of a
    // scene without shaders draws a picture it was made with.
    Repeater {
        model: root.photoShown ? [root.shownAddress] : []

        delegate: Item {
            id: circle

            required property url modelData

            objectName: "student-photo"
            width: root.size
            height: root.size

            Image {
                id: picture
                anchors.fill: parent
                source: circle.modelData
                sourceSize.width: Math.ceil(root.size * 2)
                sourceSize.height: Math.ceil(root.size * 2)
                fillMode: Image.PreserveAspectCrop
                visible: !clipped.needed
                Accessible.ignored: true
                layer.enabled: !clipped.needed
                layer.effect: OpacityMask {
                    maskSource: Rectangle {
                        width: circle.width
                        height: circle.height
                        radius: width / 2
                    }
                }
            }
            ClippedPhoto {
                id: clipped
                anchors.fill: parent
                image: picture
                radius: width / 2
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.color: Qt.rgba(1, 1, 1, 0.7)
                border.width: 2
            }
        }
    }
}
