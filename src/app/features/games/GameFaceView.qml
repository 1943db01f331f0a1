import QtQuick
import Quorvel

// One face of a card, option or tile: a picture fitted without cropping
// (the broken-picture mark when it does not load), a short text scaled down
// to fit, an icon in its palette colour, or a painted shape. `size` is the
// edge of an icon or a shape; a picture or a text fills the item.
Item {
    id: root

    required property gameFace face
    property real size: 64

    Image {
        id: picture
        anchors.fill: parent
        visible: root.face.kind === "image" && status !== Image.Error
        source: root.face.kind === "image" ? root.face.image : ""
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        smooth: true
    }

    Icon {
        anchors.centerIn: parent
        visible: root.face.kind === "broken" || (root.face.kind === "image" && picture.status === Image.Error)
        name: "broken_image_outlined"
        size: Math.min(root.size, root.width, root.height)
        color: GameLook.grey
    }

    Text {
        anchors.fill: parent
        anchors.margins: 4
        visible: root.face.kind === "text"
        text: root.face.text
        textFormat: Text.PlainText
        color: GameLook.ink
        font.family: Qv.fontFamily
        font.pixelSize: 18
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        fontSizeMode: Text.Fit
        minimumPixelSize: 8
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Icon {
        anchors.centerIn: parent
        visible: root.face.kind === "icon"
        name: root.face.kind === "icon" ? root.face.icon : ""
        size: root.size
        color: root.face.colour
    }

    GameShape {
        anchors.centerIn: parent
        visible: root.face.kind === "shape"
        width: root.size
        height: root.size
        shape: root.face.shape
        color: root.face.colorIndex
        rot: root.face.rot
    }
}
