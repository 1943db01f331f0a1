import QtQuick
import QtQuick.Controls
import Quorvel

// The theme's text input: white fill, the shared control border, violet when
// focused. `label` names the field for screen readers as well.
TextField {
    id: root

    property string label

    placeholderText: label
    placeholderTextColor: Qv.muted
    color: Qv.ink
    font: Qv.font(Qv.BodyLarge)
    leftPadding: Qv.inputPaddingX
    rightPadding: Qv.inputPaddingX
    topPadding: Qv.inputPaddingY
    bottomPadding: Qv.inputPaddingY
    selectByMouse: true
    Accessible.name: label

    background: Rectangle {
        color: "white"
        radius: Qv.controlRadius
        border.width: root.activeFocus ? Qv.focusedBorderWidth : Qv.controlBorderWidth
        border.color: root.activeFocus ? Qv.violet : Qv.controlBorderColor
    }
}
