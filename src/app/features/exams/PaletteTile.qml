import QtQuick
import Quorvel

// One question in the palette: its number on the brand gradient when
// answered, pale otherwise; a navy ring for the current question and a coral
// flag at the corner when marked for review.
Pressable {
    id: root

    required property int index
    required property paletteEntry modelData
    signal picked(int index)

    objectName: "palette-" + index
    width: 50
    height: 50
    tappable: true
    activeFocusOnTab: true
    onTapped: root.picked(root.index)
    Keys.onReturnPressed: root.picked(root.index)
    Keys.onSpacePressed: root.picked(root.index)
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Question %1").arg(root.index + 1)
                     + (root.modelData.answered ? ", " + qsTr("Answered") : ", " + qsTr("Not answered"))
                     + (root.modelData.flagged ? ", " + qsTr("Marked for review") : "")
    Accessible.onPressAction: root.picked(root.index)

    Item {
        Rectangle {
            anchors.fill: parent
            radius: 14
            color: root.modelData.answered ? Qv.violet : Qv.canvas
            gradient: root.modelData.answered ? answeredLook : null
            border.width: root.modelData.current || root.activeFocus ? 2.5 : 0
            border.color: Qv.navy

            Gradient {
                id: answeredLook
                GradientStop {
                    position: 0
                    color: Qv.violet
                }
                GradientStop {
                    position: 1
                    color: Qv.teal
                }
            }
        }
        QvText {
            anchors.centerIn: parent
            text: root.index + 1
            textStyle: Qv.TitleSmall
            color: root.modelData.answered ? "white" : Qv.ink
        }
        Rectangle {
            objectName: "palette-flag-" + root.index
            visible: root.modelData.flagged
            x: parent.width - 15
            y: -5
            width: 20
            height: 20
            radius: 10
            color: "white"
            Icon {
                anchors.centerIn: parent
                name: "flag"
                size: 14
                color: Qv.coral
            }
        }
    }
}
