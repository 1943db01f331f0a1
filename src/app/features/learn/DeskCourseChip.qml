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
    readonly property color fill: selected ? "#EFEDFB" : "white"
    border.width: root.activeFocus ? 2 : 1
    border.color: root.activeFocus ? Qv.violet : selected ? Qt.rgba(0x6A / 255, 0x5A / 255, 0xCD / 255, 0.5) : "#E4E2EE"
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
        color: root.selected ? "#6A5ACD" : Qv.ink
        maximumLineCount: 1
    }
    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
