import QtQuick
import Quorvel

// The challenge card's bolt: a light circle with the lightning glyph (white
// while a drop is open, else amber), and a navy count badge on its top
// right when `count` is above 1.
Item {
    id: root

    property bool live: false
    property int count: 0

    width: 44
    height: 44
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(1, 1, 1, root.live ? 0.25 : 0.12)
    }
    Icon {
        anchors.centerIn: parent
        name: "bolt"
        size: 28
        color: root.live ? "white" : Qv.amber
    }
    Rectangle {
        objectName: "challenge-bolt-count"
        visible: root.count > 1
        x: root.width - width + 4
        y: -4
        width: Math.max(height, countText.implicitWidth + 10)
        height: countText.implicitHeight + 4
        radius: height / 2
        color: Qv.navy

        Text {
            id: countText
            anchors.centerIn: parent
            text: String(root.count)
            textFormat: Text.PlainText
            font: Qv.fontWith(Qv.LabelSmall, 11, 800)
            color: "white"
        }
    }
}
