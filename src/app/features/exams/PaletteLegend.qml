import QtQuick
import Quorvel

// One entry of the palette's legend: a swatch (or a coral flag) and a label.
Row {
    id: root

    required property bool filled
    required property string label
    property bool flag: false

    spacing: 8

    Item {
        width: 14
        height: 14
        anchors.verticalCenter: parent.verticalCenter
        Rectangle {
            visible: !root.flag
            anchors.fill: parent
            radius: 4
            color: root.filled ? Qv.violet : Qv.line
        }
        Icon {
            visible: root.flag
            anchors.centerIn: parent
            name: "flag"
            size: 14
            color: Qv.coral
        }
    }
    QvText {
        text: root.label
        textStyle: Qv.BodySmall
        color: Qv.muted
        anchors.verticalCenter: parent.verticalCenter
    }
}
