import QtQuick
import Quorvel

// A subject chip of the desktop courses pane: a capsule, pale violet with a
// violet label when selected, white with a grey hairline otherwise. A click
// says `tapped`.
Rectangle {
    id: root

    required property string label
    property bool selected: false
    signal tapped

    implicitWidth: text.implicitWidth + 28
    implicitHeight: Math.max(30, text.implicitHeight + 12)
    radius: height / 2
    color: area.pressed ? Qt.darker(fill, 1.04) : fill
    readonly property color fill: selected ? Qv.violetSoft : "white"
    border.width: root.activeFocus ? 2 : 1
    border.color: root.activeFocus ? Qv.violet : selected ? Qt.rgba(Qv.violet.r, Qv.violet.g, Qv.violet.b, 0.5) : Qv.deskLine
    activeFocusOnTab: true
    Accessible.role: Accessible.RadioButton
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    Text {
        id: text
        anchors.centerIn: parent
        text: root.label
        textFormat: Text.PlainText
        font: Qv.fontWith(Qv.LabelLarge, 0, 600)
        color: root.selected ? Qv.violet : Qv.ink
        maximumLineCount: 1
    }
    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
