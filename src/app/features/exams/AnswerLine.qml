import QtQuick
import Quorvel

// One answer line of a question's review: green with a tick when right,
// coral with a cross otherwise; the student's own answer ends with a person
// mark.
Rectangle {
    id: root

    required property string text
    required property bool good
    required property bool mine

    readonly property color tone: good ? Qv.positive : Qv.negative

    implicitHeight: Math.max(36, label.implicitHeight + 16)
    radius: 10
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.1)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Icon {
        id: mark
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        name: root.good ? "check_circle_rounded" : "cancel_rounded"
        size: 18
        color: root.tone
    }
    QvText {
        id: label
        anchors.left: mark.right
        anchors.leftMargin: 8
        anchors.right: own.visible ? own.left : parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        textStyle: Qv.BodyMedium
        fontWeight: 600
        wrapMode: Text.Wrap
    }
    Icon {
        id: own
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        visible: root.mine
        name: "person_rounded"
        size: 16
        color: root.tone
    }
}
