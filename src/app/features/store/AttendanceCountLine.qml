import QtQuick
import Quorvel

// One count of the attendance summary: a dot of its colour, the label and
// the count.
Item {
    id: root

    required property color dot
    required property string label
    required property int count

    implicitHeight: Math.max(name.implicitHeight, value.implicitHeight)
    Accessible.role: Accessible.StaticText
    Accessible.name: root.label + " " + root.count

    Rectangle {
        width: 10
        height: 10
        radius: 5
        anchors.verticalCenter: parent.verticalCenter
        color: root.dot
    }
    QvText {
        id: name
        x: 18
        width: parent.width - 18 - value.width - 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        textStyle: Qv.BodyMedium
        color: Qt.rgba(1, 1, 1, 0.85)
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.ignored: true
    }
    QvText {
        id: value
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.count
        textStyle: Qv.TitleMedium
        color: "white"
        Accessible.ignored: true
    }
}
