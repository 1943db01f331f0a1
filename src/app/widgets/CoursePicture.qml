import QtQuick

// A picture from the backend that shows only once it has fully loaded:
// until then, and when it fails or there is no address, the caller's
// placeholder (the content placed in it) stands instead. The picture covers
// the whole box, cropped. `ready` tells whether the picture shows.
Item {
    id: root

    property string url
    default property alias placeholder: holder.data
    readonly property bool ready: url !== "" && picture.status === Image.Ready

    Item {
        id: holder
        anchors.fill: parent
        visible: !root.ready
    }
    Image {
        id: picture
        objectName: "course-picture"
        anchors.fill: parent
        visible: root.ready
        source: root.url
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        cache: true
        clip: true
        Accessible.ignored: true
    }
}
