import QtQuick
import QtQuick.Controls
import Quorvel

// "Mark for review" / "Marked for review", coral when marked; the compact
// form is the flag alone with the text as its tooltip.
QvButton {
    id: root

    required property bool flagged
    required property bool compact
    signal toggled

    objectName: "review-flag"
    kind: "text"
    checkable: false
    iconName: flagged ? "flag" : "outlined_flag"
    text: compact ? "" : (flagged ? qsTr("Marked for review") : qsTr("Mark for review"))
    palette.buttonText: flagged ? Qv.coral : Qv.muted
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: flagged
    Accessible.name: flagged ? qsTr("Marked for review") : qsTr("Mark for review")
    ToolTip.visible: compact && hovered
    ToolTip.text: Accessible.name
    onClicked: root.toggled()
}
