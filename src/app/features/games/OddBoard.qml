import QtQuick
import Quorvel

// Odd one out: the question, the odd card's group once picked, and the
// cards to pick from; each item's options start afresh.
Item {
    id: root

    required property GamePlayerController player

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
            text: qsTr("Which one is different?")
            color: Qt.rgba(1, 1, 1, 0.7)
            textStyle: Qv.TitleMedium
        }
        QvText {
            id: group
            anchors.top: question.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: 24
            horizontalAlignment: Text.AlignHCenter
            text: choice.oddGroup
            color: GameLook.aqua
            textStyle: Qv.TitleSmall
            fontWeight: Font.Bold
        }
        Repeater {
            model: [choice.item]

            ChoiceOptions {
                objectName: "odd-item-" + choice.item
                y: group.y + group.height + 12
                width: parent.width
                height: parent.height - y
                board: choice
                keyPrefix: "odd"
            }
        }
    }
}
