import QtQuick
import Quorvel

// A filter chip: selected, navy with a white label; otherwise white with the
// card shadow (at 0.6) and a dark label. Changes fade over 320 ms; a press
// shrinks it. A tap says `tapped`.
Item {
    id: root

    required property string label
    required property bool selected
    signal tapped

    implicitWidth: text.implicitWidth + 32
    implicitHeight: text.implicitHeight + 18
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    Pressable {
        anchors.fill: parent
        tappable: true
        onTapped: root.tapped()

        Item {
            CardShadow {
                anchors.fill: parent
                radius: height / 2
                strength: 0.6
                opacity: root.selected ? 0 : 1
                Behavior on opacity {
                    NumberAnimation {
                        duration: 320
                        easing.type: Easing.OutCubic
                    }
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: root.selected ? Qv.navy : "white"
                border.width: root.activeFocus ? 2 : 0
                border.color: Qv.violet
                Behavior on color {
                    ColorAnimation {
                        duration: 320
                        easing.type: Easing.OutCubic
                    }
                }
            }
            Text {
                id: text
                anchors.centerIn: parent
                text: root.label
                textFormat: Text.PlainText
                font: Qv.font(Qv.LabelLarge)
                color: root.selected ? "white" : Qv.ink
                Behavior on color {
                    ColorAnimation {
                        duration: 320
                        easing.type: Easing.OutCubic
                    }
                }
            }
        }
    }
}
