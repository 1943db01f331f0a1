import QtQuick
import Quorvel

// The options of a choice board: two columns of square tiles, 12 apart. The
// picked option turns light green with a check, or light red with a cross;
// the right one is not pointed out after a wrong pick.
Item {
    id: root

    required property ChoiceBoardModel board
    // "odd" or "pattern": the options' keys begin with it.
    required property string keyPrefix
    property real faceSize: 64

    readonly property int rows: Math.max(1, Math.ceil(board.options.length / 2))
    readonly property real side: Math.max(0, Math.min((width - 12) / 2, (height - 12 * (rows - 1)) / rows))

    implicitHeight: rows * 160 + (rows - 1) * 12

    Grid {
        anchors.centerIn: parent
        columns: 2
        spacing: 12
        LayoutMirroring.enabled: false

        Repeater {
            model: root.board.options.length

            Rectangle {
                id: tile
                required property int index
                readonly property choiceTile option: root.board.options[index]
                readonly property bool picked: root.board.revealed === index

                objectName: root.keyPrefix + "-option-" + index
                width: root.side
                height: root.side
                radius: 16
                color: picked ? (root.board.revealedRight ? GameLook.rightSoft : GameLook.wrongSoft) : "white"
                Accessible.role: Accessible.Button
                Accessible.name: option.isNumber ? option.number : (option.face.text !== "" ? option.face.text : qsTr("Option %1").arg(index + 1))
                Accessible.onPressAction: root.board.pick(index)

                Behavior on color {
                    ColorAnimation { duration: Qv.reducedMotion ? 0 : 200 }
                }

                QvText {
                    anchors.centerIn: parent
                    visible: tile.option.isNumber
                    text: tile.option.number
                    color: GameLook.navy
                    textStyle: Qv.HeadlineMedium
                    fontWeight: Font.Black
                    Accessible.ignored: true
                }
                GameFaceView {
                    anchors.fill: parent
                    anchors.margins: 10
                    visible: !tile.option.isNumber
                    face: tile.option.face
                    size: Math.min(root.faceSize, tile.width - 20)
                }
                Icon {
                    visible: tile.picked
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 8
                    name: root.board.revealedRight ? "check_circle_rounded" : "cancel_rounded"
                    size: 24
                    color: root.board.revealedRight ? GameLook.right : GameLook.wrong
                }
                TapHandler {
                    enabled: root.board.revealed < 0
                    onTapped: root.board.pick(tile.index)
                }
            }
        }
    }
}
