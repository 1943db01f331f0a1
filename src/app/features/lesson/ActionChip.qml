import QtQuick
import QtQuick.Controls
import Quorvel

// A rounded action chip with an icon and a label: navy with white letters
// when active, white otherwise.
AbstractButton {
    id: root

    property string iconName
    property bool active: false

    implicitHeight: 38
    implicitWidth: row.implicitWidth + 28
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: active

    background: Rectangle {
        radius: height / 2
        color: root.active ? Qv.navy : "white"
        border.width: root.active ? 0 : 1
        border.color: root.visualFocus ? Qv.violet : Qv.line
        Behavior on color {
            ColorAnimation {
                duration: 200
            }
        }
    }
    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.iconName
                size: 18
                color: root.active ? "white" : Qv.ink
            }
            QvText {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                textStyle: Qv.LabelLarge
                color: root.active ? "white" : Qv.ink
            }
        }
    }
}
