import QtQuick
import Quorvel

// One choice of the target sheet: violet when chosen.
QvButton {
    id: root

    required property string label
    required property bool selected
    signal picked

    kind: selected ? "filled" : "outlined"
    text: label
    leftPadding: 14
    rightPadding: 14
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: selected
    onClicked: root.picked()
}
