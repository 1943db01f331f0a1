import QtQuick
import Quorvel

// One answer option: a letter badge (a tick on the brand gradient when
// chosen; round for one answer, squarer for several) and the option's text.
Pressable {
    id: root

    required property string optionId
    required property string letter
    required property string label
    required property bool selected
    required property bool multi
    signal chosen

    objectName: "option-" + optionId
    tappable: true
    pressedScale: 0.98
    implicitHeight: card.implicitHeight
    activeFocusOnTab: true
    onTapped: root.chosen()
    Keys.onReturnPressed: root.chosen()
    Keys.onSpacePressed: root.chosen()
    Accessible.role: Accessible.Button
    Accessible.name: root.letter + ". " + root.label
    Accessible.checkable: true
    Accessible.checked: root.selected
    Accessible.onPressAction: root.chosen()

    Rectangle {
        id: card
        implicitHeight: Math.max(optionText.implicitHeight, 38) + 28
        radius: 16
        color: root.selected ? Qv.violetSoft : "white"
        border.width: root.selected || root.activeFocus ? 2 : 1.5
        border.color: root.selected || root.activeFocus ? Qv.violet : Qv.line

        Behavior on color {
            ColorAnimation {
                duration: 320
                easing.type: Easing.OutCubic
            }
        }

        Rectangle {
            id: badge
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 38
            height: 38
            radius: root.multi ? 10 : 19
            color: root.selected ? Qv.violet : Qv.canvas
            gradient: root.selected ? chosenLook : null

            Gradient {
                id: chosenLook
                GradientStop {
                    position: 0
                    color: Qv.violet
                }
                GradientStop {
                    position: 1
                    color: Qv.teal
                }
            }
            Icon {
                objectName: "tick"
                visible: root.selected
                anchors.centerIn: parent
                name: "check"
                size: 22
                color: "white"
            }
            QvText {
                visible: !root.selected
                anchors.centerIn: parent
                text: root.letter
                textStyle: Qv.TitleSmall
                color: Qv.muted
            }
        }
        QvText {
            id: optionText
            anchors.left: badge.right
            anchors.leftMargin: 14
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textStyle: Qv.BodyLarge
            fontWeight: root.selected ? Font.DemiBold : Font.Normal
        }
    }
}
