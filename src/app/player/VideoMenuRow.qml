import QtQuick
import QtQuick.Controls
import Quorvel

// A row of the settings menu: an icon, the label and, when there is one, the
// present value with a chevron.
MenuItem {
    id: root

    property string iconName
    property string value

    implicitHeight: 48
    Accessible.name: value !== "" ? text + " " + value : text
    contentItem: Row {
        spacing: 12

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.iconName
            size: 20
            color: Qv.ink
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: root.availableWidth - 32 - (valueText.visible ? valueText.implicitWidth + 34 : 0)
            text: root.text
            color: Qv.ink
            font: Qv.font(Qv.BodyLarge)
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        Text {
            id: valueText
            anchors.verticalCenter: parent.verticalCenter
            visible: root.value !== ""
            text: root.value
            color: Qv.muted
            font: Qv.font(Qv.BodyMedium)
            textFormat: Text.PlainText
        }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.value !== ""
            name: "chevron_right"
            size: 18
            color: Qv.muted
        }
    }
}
