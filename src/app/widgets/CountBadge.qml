import QtQuick
import Quorvel

// A count bubble: the count below 10, "9+" from 10 on.
Rectangle {
    id: root

    required property int count

    implicitHeight: 18
    implicitWidth: Math.max(18, label.implicitWidth + 10)
    radius: 9
    color: Qv.coral
    border.color: "white"
    border.width: 1.5
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    Text {
        id: label
        objectName: "countBadgeText"
        anchors.centerIn: parent
        text: Kit.countText(root.count)
        textFormat: Text.PlainText
        font: Qv.fontWith(Qv.BodyMedium, 10, 800)
        lineHeight: 1.0
        color: "white"
    }
}
