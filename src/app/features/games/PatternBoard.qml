import QtQuick
import Quorvel

// Pattern logic: the question, the sequence with a "?" for what comes next,
// and the options; always laid out left to right.
Item {
    id: root

    required property GamePlayerController player

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    ChoiceBoardModel {
        id: choice
        player: root.player
    }

    Item {
        anchors.fill: parent
        visible: !choice.finished

        QvText {
            id: question
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("What comes next?")
            color: Qt.rgba(1, 1, 1, 0.7)
            textStyle: Qv.TitleMedium
        }
        Flow {
            id: sequence
            objectName: "pattern-item-" + choice.item
            anchors.top: question.bottom
            anchors.topMargin: 14
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, implicitRowWidth)
            spacing: 8

            readonly property real implicitRowWidth: (choice.sequence.length + 1) * 60

            Repeater {
                model: choice.sequence.length

                Rectangle {
                    id: tile
                    required property int index
                    readonly property choiceTile step: choice.sequence[index]

                    width: Math.max(52, number.implicitWidth + 16)
                    height: 52
                    radius: 12
                    color: Qt.rgba(1, 1, 1, 0.12)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: step.isNumber ? step.number : qsTr("Shape %1").arg(index + 1)

                    QvText {
                        id: number
                        anchors.centerIn: parent
                        visible: tile.step.isNumber
                        text: tile.step.number
                        color: "white"
                        textStyle: Qv.TitleLarge
                        fontWeight: Font.Bold
                        Accessible.ignored: true
                    }
                    GameShape {
                        anchors.centerIn: parent
                        visible: !tile.step.isNumber
                        width: 40
                        height: 40
                        shape: tile.step.face.shape
                        color: tile.step.face.colorIndex
                        rot: tile.step.face.rot
                    }
                }
            }
            Rectangle {
                width: 52
                height: 52
                radius: 12
                color: Qt.rgba(1, 1, 1, 0.12)

                QvText {
                    anchors.centerIn: parent
                    text: "?"
                    color: GameLook.amber
                    textStyle: Qv.TitleLarge
                    fontWeight: Font.Bold
                }
            }
        }
        Repeater {
            model: [choice.item]

            ChoiceOptions {
                y: sequence.y + sequence.height + 16
                width: parent.width
                height: parent.height - y
                board: choice
                keyPrefix: "pattern"
                faceSize: 56
            }
        }
    }
}
