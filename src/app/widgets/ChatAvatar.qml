import QtQuick
import Quorvel

// A chat's round picture, with an optional online dot.
Item {
    id: root

    // "doubt", "direct" or "group".
    required property string kind
    required property string title
    property string photoUrl: ""
    required property real size
    property bool online: false

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Graphic
    Accessible.name: title

    PhotoAvatar {
        name: root.title
        photoUrl: root.photoUrl
        size: root.size
    }
}
