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
    readonly property bool photoShown: source.hasPhoto && !incoming.failed && picture.status === Image.Ready

    implicitWidth: size
    implicitHeight: size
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
    // Loads the current address; the picture takes it once it is in.
    Image {
        id: incoming
        readonly property bool failed: status === Image.Error
        visible: false
        source: source.address
        sourceSize.width: Math.ceil(root.size * 2)
        sourceSize.height: Math.ceil(root.size * 2)
        asynchronous: true
        onStatusChanged: {
            if (status === Image.Ready)
                picture.source = incoming.source;
        }
    }
    Item {
        objectName: "student-photo"
        anchors.fill: parent
        visible: root.photoShown

        Image {
            id: picture
            anchors.fill: parent
            sourceSize.width: Math.ceil(root.size * 2)
            sourceSize.height: Math.ceil(root.size * 2)
            fillMode: Image.PreserveAspectCrop
            visible: !clipped.needed
            Accessible.ignored: true
            layer.enabled: !clipped.needed
            layer.effect: OpacityMask {
                maskSource: Rectangle {
                    width: picture.width
                    height: picture.height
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
