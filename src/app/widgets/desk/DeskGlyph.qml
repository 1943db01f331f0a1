import QtQuick
import Quorvel

// A square icon tile: `tone` at 10 % behind the glyph in `tone`.
Rectangle {
    id: root

    required property string icon
    required property color tone
    property real size: 36

    implicitWidth: size
    implicitHeight: size
    radius: 8
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.1)

    Icon {
        anchors.centerIn: parent
        name: root.icon
        size: 0.52 * root.size
        color: root.tone
    }
}
