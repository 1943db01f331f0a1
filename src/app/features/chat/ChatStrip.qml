import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Quorvel

// The strip above the composer: a bar and a title in `color`, a grey
// subtitle, a picture when `thumbnail` is given (its `icon` when the picture
// cannot be read) and a close button.
Item {
    id: root

    property string icon
    property color color: ChatsLook.accent
    property string title
    property string subtitle
    // An image address (a data address of the bytes); none when empty.
    property string thumbnail: ""
    // What the close button does, for screen readers.
    property string closeName
    signal closed

    implicitHeight: Math.max(texts.implicitHeight, root.thumbnail !== "" ? 44 : 0) + 2 * 8

    Rectangle {
        id: box

        anchors.fill: parent
        radius: 12
        color: "white"

        Rectangle {
            x: 6
            y: 6
            width: 4
            height: parent.height - 2 * 6
            radius: 2
            color: root.color
        }
    }
    Column {
        id: texts

        anchors.left: parent.left
        anchors.leftMargin: 6 + 4 + 10
        anchors.right: picture.visible ? picture.left : close.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1

        QvText {
            objectName: "chat-strip-title"
            width: parent.width
            text: root.title
            textStyle: Qv.LabelLarge
            fontWeight: Font.Bold
            color: root.color
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        QvText {
            objectName: "chat-strip-subtitle"
            width: parent.width
            text: root.subtitle
            textStyle: Qv.BodySmall
            color: ChatsLook.secondary
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }
    Item {
        id: picture

        objectName: "chat-strip-picture"
        visible: root.thumbnail !== ""
        width: 44
        height: 44
        anchors.right: close.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter

        Image {
            id: image

            objectName: "chat-strip-image"
            anchors.fill: parent
            source: root.thumbnail
            sourceSize.width: 88
            sourceSize.height: 88
            fillMode: Image.PreserveAspectCrop
            visible: status === Image.Ready
            Accessible.ignored: true
            // The software renderer draws no shader effects, and the kit's
            // canvas clip draws no picture from a data address: there the
            // picture keeps square corners rather than vanish.
            layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
            layer.effect: OpacityMask {
                maskSource: Rectangle {
                    width: image.width
                    height: image.height
                    radius: 8
                }
            }
        }
        Icon {
            objectName: "chat-strip-icon"
            anchors.centerIn: parent
            visible: image.status === Image.Error
            name: root.icon
            size: 20
            color: root.color
        }
    }
    ToolButton {
        id: close

        objectName: "chat-strip-close"
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.verticalCenter: parent.verticalCenter
        Accessible.name: root.closeName
        ToolTip.visible: hovered
        ToolTip.text: root.closeName
        ToolTip.delay: 500
        contentItem: Icon {
            name: "close"
            size: 20
            color: ChatsLook.secondary
        }
        onClicked: root.closed()
    }
}
