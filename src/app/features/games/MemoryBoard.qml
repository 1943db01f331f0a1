import QtQuick
import Quorvel

// Memory match: the cards in centred rows, as large as the space allows.
Item {
    id: root

    required property GamePlayerController player

    MemoryBoardModel {
        id: board
        player: root.player
    }

    readonly property real side: board.cardSide(width, height)

    Flow {
        id: flow
        anchors.centerIn: parent
        width: board.perRow(root.width, root.side) * (root.side + 8) - 8
        spacing: 8

        Repeater {
            model: board.cards.length

            FlipCard {
                required property int index
                readonly property memoryCard card: board.cards[index]

                objectName: "memory-card-" + index
                width: root.side
                height: root.side
                up: card.up
                matched: card.matched
                face: card.face
                number: index + 1
                onTapped: board.tap(index)
            }
        }
    }
}
