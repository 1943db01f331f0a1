import QtQuick
import QtQuick.Controls
import Quorvel

// The photo viewer as a full-window page over the app, opened by
// `Dialogs.openPhotoViewer`; `done` tells when it has closed.
Popup {
    id: root

    required property var photos
    property int initialIndex: 0
    signal done

    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    background: null
    onClosed: root.done()

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150 }
    }

    contentItem: PhotoViewer {
        photos: root.photos
        initialIndex: root.initialIndex
        focus: true
        onClosed: root.close()
    }
}
