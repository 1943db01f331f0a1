import QtQuick
import Quorvel

// The Schulte table: the number to find, and the grid of numbers (always
// left to right), found ones shaded, a wrong tap flashing coral.
Item {
    id: root

    required property GamePlayerController player

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    SchulteBoardModel {
        id: board
        player: root.player
    }

    QvText {
        id: heading
        objectName: "schulte-next"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Find %1").arg(board.next)
        color: "white"
        textStyle: Qv.TitleLarge
        fontWeight: Font.Bold
    }

    Item {
        id: space
        anchors.top: heading.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        readonly property real side: board.cellSide(width, height)

        Grid {
            anchors.centerIn: parent
            columns: Math.max(1, board.size)
            spacing: 6

            Repeater {
                model: board.cells.length

                Rectangle {
                    id: cell
                    required property int index
                    readonly property int number: board.cells[index]

                    objectName: "schulte-cell-" + number
                    width: space.side
                    height: space.side
                    radius: 10
                    color: board.flash === index ? GameLook.coral
                        : number < board.next ? GameLook.found : "white"
                    Accessible.role: Accessible.Button
                    Accessible.name: String(number)
                    Accessible.onPressAction: board.tap(index)

                    Behavior on color {
                        ColorAnimation { duration: Qv.reducedMotion ? 0 : 200 }
                    }

                    QvText {
                        anchors.centerIn: parent
                        text: cell.number
                        color: GameLook.navy
                        fontSize: Math.max(1, space.side * 0.42)
                        fontWeight: Font.Black
                        Accessible.ignored: true
                    }
                    TapHandler {
                        onTapped: board.tap(cell.index)
                    }
                }
            }
        }
    }
}
