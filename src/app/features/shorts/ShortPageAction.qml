import QtQuick
import Quorvel

// One of a short's actions at the right edge: a large icon with a shadow and
// a small label under it, the whole a round button.
Item {
    id: root

    required property string iconName
    property color iconColor: "white"
    required property string label
    required property string spokenName

    signal activated

    width: 64
    height: column.implicitHeight
    opacity: enabled ? 1 : 0.5
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.spokenName
    Accessible.onPressAction: root.activated()
    Keys.onSpacePressed: root.activated()
    Keys.onReturnPressed: root.activated()

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 2

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 32
            height: 32

            Icon {
                x: 1
                y: 2
                name: root.iconName
                size: 32
                color: Qt.rgba(0, 0, 0, 0.45)
            }
            Icon {
                name: root.iconName
                size: 32
                color: root.iconColor
            }
        }
        QvText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.label
            color: "white"
            textStyle: Qv.LabelSmall
            Accessible.ignored: true
        }
    }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -6
        enabled: root.enabled
        onClicked: root.activated()
    }
}
