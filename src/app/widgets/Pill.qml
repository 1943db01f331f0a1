import QtQuick
import Quorvel

// A capsule label: optional glyph, then one line of text shortened with an
// ellipsis. `small` is the compact size. A screen reader hears the label
// whole, even when the pill shortens it.
Rectangle {
    id: root

    required property string label
    required property color textColor
    property color background: Qt.rgba(textColor.r, textColor.g, textColor.b, 0.12)
    property string icon
    required property bool small

    readonly property real padX: small ? 8 : 10
    readonly property real padY: small ? 3 : 5

    // From the label's natural width: a pill narrower than that elides it.
    implicitWidth: (glyph.visible ? glyph.width + row.spacing : 0) + text.implicitWidth + 2 * padX
    implicitHeight: Math.max(text.implicitHeight, glyph.visible ? glyph.height : 0) + 2 * padY
    radius: 100
    color: background
    Accessible.role: Accessible.StaticText
    Accessible.name: label

    Row {
        id: row
        x: root.padX
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 2 * root.padX
        spacing: 4

        Icon {
            id: glyph
            visible: root.icon !== ""
            name: root.icon
            size: root.small ? 12 : 14
            color: root.textColor
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: text
            objectName: "pillLabel"
            text: root.label
            textFormat: Text.PlainText
            font: Qv.fontWith(Qv.LabelMedium, root.small ? 11 : 12)
            color: root.textColor
            elide: Text.ElideRight
            maximumLineCount: 1
            width: Math.min(implicitWidth, row.width - (glyph.visible ? glyph.width + row.spacing : 0))
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
