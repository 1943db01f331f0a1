import QtQuick
import QtQuick.Controls
import Quorvel

// The student's photo with a camera badge: a tap opens the change sheet,
// except while a change runs (a spinner lies over the photo then).
Item {
    id: root

    required property string name
    required property real size
    readonly property alias controller: photo
    readonly property alias sheet: changeSheet

    function openSheet() {
        if (photo.busy)
            return;
        // Whether there is a photo to remove, as it is now.
        changeSheet.hasPhoto = picture.hasPhoto;
        changeSheet.open();
    }

    objectName: "my-photo"
    implicitWidth: size + 6
    implicitHeight: size + 6
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Change photo")
    Accessible.onPressAction: openSheet()
    Keys.onReturnPressed: openSheet()
    Keys.onSpacePressed: openSheet()

    MyPhotoController {
        id: photo
    }
    StudentPhoto {
        id: picture
        name: root.name
        size: root.size
        Accessible.ignored: true
    }
    Rectangle {
        width: root.size
        height: root.size
        radius: width / 2
        visible: photo.busy
        color: Qt.rgba(0, 0, 0, 0.45)

        BusyIndicator {
            anchors.centerIn: parent
            width: Math.min(28, root.size / 2)
            height: width
            running: photo.busy
            palette.dark: "white"
        }
    }
    Rectangle {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 30
        height: 30
        radius: 15
        color: Qv.violet
        border.color: "white"
        border.width: 2

        Icon {
            anchors.centerIn: parent
            name: "photo_camera"
            size: 16
            color: "white"
            Accessible.ignored: true
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        visible: root.activeFocus
        border.color: Qv.violet
        border.width: 2
    }
    TapHandler {
        onTapped: root.openSheet()
    }
    HoverHandler {
        cursorShape: photo.busy ? Qt.ArrowCursor : Qt.PointingHandCursor
    }
    PhotoChangeSheet {
        id: changeSheet
        onChosen: choice => photo.choose(choice)
    }
}
