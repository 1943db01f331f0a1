import QtQuick
import Quorvel

// A rounded square holding a glyph.
Rectangle {
    id: root

    required property string icon
    required property color tone
    property color background: Qt.rgba(tone.r, tone.g, tone.b, 0.12)
    required property real size

    implicitWidth: size
    implicitHeight: size
    radius: 0.32 * size
    color: background

    Icon {
        anchors.centerIn: parent
        name: root.icon
        size: 0.5 * root.size
        color: root.tone
    }
}
