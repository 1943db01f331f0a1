import QtQuick
import Quorvel

// The caption band at the bottom of the photo viewer: a gradient from black
// at 87 % at the bottom to clear at the top, under the caption in each
// paragraph's own direction. Empty captions show nothing.
Rectangle {
    id: root

    required property string caption

    visible: caption.trim() !== ""
    implicitHeight: text.implicitHeight + 28 + 20
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0) }
        GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.87) }
    }

    BidiText {
        id: text
        objectName: "viewer-caption"
        x: 20
        y: 28
        width: root.width - 40
        text: root.caption
        textStyle: Qv.BodyMedium
        color: "white"
    }
}
