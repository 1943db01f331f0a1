import QtQuick
import Quorvel

// A status line of the question panel: an icon and bold text in one colour.
Row {
    id: root

    required property string icon
    required property string text
    required property color colour

    spacing: 8

    Icon {
        name: root.icon
        size: 20
        color: root.colour
        anchors.verticalCenter: parent.verticalCenter
    }
    QvText {
        width: Math.min(implicitWidth, root.parent ? root.parent.width - 28 : implicitWidth)
        text: root.text
        textStyle: Qv.TitleSmall
        fontWeight: Font.Bold
        color: root.colour
        anchors.verticalCenter: parent.verticalCenter
    }
}
