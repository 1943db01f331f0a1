import QtQuick
import Quorvel

// A text link in the accent colour, with an optional glyph after the label;
// says `tapped`. Not `enabled`, it is inert.
Item {
    id: root

    required property string label
    property string icon
    signal tapped

    implicitWidth: row.implicitWidth + 8
    implicitHeight: row.implicitHeight + 4
    activeFocusOnTab: enabled
    Accessible.role: Accessible.Link
    Accessible.name: label
    Accessible.onPressAction: if (root.enabled) root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: area.pressed ? Qt.rgba(Qv.violet.r, Qv.violet.g, Qv.violet.b, 0.14)
             : area.containsMouse || root.activeFocus ? Qt.rgba(Qv.violet.r, Qv.violet.g, Qv.violet.b, 0.07)
             : "transparent"
    }
    Row {
        id: row
        x: 4
        y: 2
        spacing: 4
        Text {
            text: root.label
            textFormat: Text.PlainText
            font: Qv.fontWith(Qv.LabelMedium, 0, 600)
            color: Qv.violet
            anchors.verticalCenter: parent.verticalCenter
        }
        Icon {
            visible: root.icon !== ""
            name: root.icon
            size: 16
            color: Qv.violet
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
