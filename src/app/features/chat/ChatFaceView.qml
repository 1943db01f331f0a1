import QtQuick
import Quorvel

// A sender's face beside the bubbles of a group: the coaching's badge (a
// violet-to-teal disc with a school mark) for staff, else the person's
// photo or initials, 30 across.
Item {
    id: root

    required property chatFace face

    width: 30
    height: 30
    Accessible.ignored: true

    Item {
        objectName: "chat-face-staff"
        anchors.fill: parent
        visible: root.face.staff

        DiscPainter {
            anchors.fill: parent
            from: ChatLook.doubtsFrom
            to: ChatLook.doubtsTo
        }
        Icon {
            anchors.centerIn: parent
            name: "school_rounded"
            size: 16
            color: "white"
        }
    }
    Loader {
        anchors.fill: parent
        active: !root.face.staff
        sourceComponent: PhotoAvatar {
            name: root.face.name
            photoUrl: root.face.photoUrl
            size: 30
        }
    }
}
