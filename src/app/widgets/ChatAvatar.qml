import QtQuick
import Quorvel

// A chat's round picture: the doubts badge (whatever photo the chat has), the
// chat's photo, the groups badge, or the initials of its title; with the
// online dot on its bottom right corner when `online`.
Item {
    id: root

    // "doubt", "direct" or "group".
    required property string kind
    required property string title
    property string photoUrl: ""
    required property real size
    property bool online: false

    readonly property string face: kind === "doubt" ? "doubt" : (photoUrl.trim() !== "" ? "photo" : (kind === "group" ? "group" : "initials"))

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    Accessible.role: Accessible.Graphic
    Accessible.name: title

    Item {
        objectName: "chat-avatar-doubt"
        anchors.fill: parent
        visible: root.face === "doubt"

        DiscPainter {
            anchors.fill: parent
            from: ChatLook.doubtsFrom
            to: ChatLook.doubtsTo
        }
        Icon {
            anchors.centerIn: parent
            name: "school_rounded"
            size: root.size * 0.48
            color: "white"
        }
    }
    Loader {
        anchors.fill: parent
        active: root.face === "photo"
        sourceComponent: PhotoAvatar {
            objectName: "chat-avatar-photo"
            name: root.title
            photoUrl: root.photoUrl
            size: root.size
        }
    }
    Rectangle {
        objectName: "chat-avatar-group"
        anchors.fill: parent
        visible: root.face === "group"
        radius: width / 2
        color: ChatLook.groupFill

        Icon {
            anchors.centerIn: parent
            name: "groups_rounded"
            size: root.size * 0.5
            color: ChatLook.groupInk
        }
    }
    Avatar {
        objectName: "chat-avatar-initials"
        visible: root.face === "initials"
        name: root.title
        size: root.size
    }
    Rectangle {
        objectName: "chat-online"
        visible: root.online
        width: root.size * 0.28
        height: width
        radius: width / 2
        x: root.size - width
        y: root.size - height
        color: ChatLook.online
        border.color: "white"
        border.width: 2
    }
}
