import QtQuick
import Quorvel

// A tab whose own screen is not part of the app yet: its name on the kit's
// empty state, so the way there can be followed.
Item {
    id: root

    required property string art
    required property string title

    EmptyState {
        objectName: "home-tab-pending"
        anchors.centerIn: parent
        width: Math.min(parent.width, 560)
        art: root.art
        title: root.title
        Accessible.role: Accessible.StaticText
        Accessible.name: root.title
    }
}
