import QtQuick
import QtQuick.Controls
import Quorvel

// The country chip at the start of the phone field: ISO code, "+" and the
// dial code, a drop-down arrow and a divider before the typed number.
// Without `interactive` it does not react.
AbstractButton {
    id: root

    property string iso
    property string dial
    property bool interactive: true

    objectName: "phone-country"
    enabled: interactive
    hoverEnabled: true
    padding: 6
    leftPadding: 10
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Country code")
    ToolTip.visible: hovered
    ToolTip.text: qsTr("Country code")
    ToolTip.delay: 500

    contentItem: Row {
        spacing: 6
        Text {
            text: root.iso
            font: Qv.fontWith(Qv.LabelSmall, 0, Font.Bold)
            color: Qv.muted
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: "+" + root.dial
            font: Qv.font(Qv.BodyLarge)
            color: Qv.ink
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
        }
        Icon {
            name: "arrow_drop_down"
            size: 20
            color: Qv.muted
            anchors.verticalCenter: parent.verticalCenter
        }
        Rectangle {
            width: 1
            height: 24
            color: Qv.line
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    background: Rectangle {
        radius: Qv.controlRadius
        color: root.down ? Qt.rgba(Qv.violet.r, Qv.violet.g, Qv.violet.b, 0.12)
             : root.hovered ? Qt.rgba(Qv.violet.r, Qv.violet.g, Qv.violet.b, 0.06) : "transparent"
    }
}
