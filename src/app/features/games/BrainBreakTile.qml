import QtQuick
import Quorvel

// The Learn tab's way to the brain-break games: a violet-to-blue card with
// a brain, the name and a line about the games. It takes no room until the
// games' state has loaded, nor when the coaching has them off.
Item {
    id: root

    readonly property bool shown: tile.on

    objectName: "brain-break-tile"
    visible: shown
    implicitWidth: shown ? card.implicitWidth : 0
    implicitHeight: shown ? card.implicitHeight : 0

    BrainBreakController {
        id: tile
    }

    Pressable {
        id: card
        objectName: "hub-brain-break"
        anchors.fill: parent
        tappable: root.shown
        activeFocusOnTab: root.shown
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Brain Break")
        Accessible.description: qsTr("Quick games to train and relax your mind")
        Accessible.onPressAction: tile.openHub()
        Keys.onReturnPressed: tile.openHub()
        Keys.onSpacePressed: tile.openHub()
        onTapped: tile.openHub()

        Item {
            implicitWidth: 320
            implicitHeight: Math.max(84, row.implicitHeight + 32)

            BrandGradientBox {
                anchors.fill: parent
                radius: Qv.cardRadius
            }
            Rectangle {
                anchors.fill: parent
                visible: card.activeFocus
                radius: Qv.cardRadius
                color: "transparent"
                border.width: 2
                border.color: "white"
            }
            Row {
                id: row
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 32
                spacing: 14

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "psychology_rounded"
                    size: 40
                    color: "white"
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 40 - 22 - 2 * parent.spacing
                    spacing: 2
                    QvText {
                        width: parent.width
                        text: qsTr("Brain Break")
                        textStyle: Qv.TitleMedium
                        color: "white"
                        Accessible.ignored: true
                    }
                    QvText {
                        width: parent.width
                        text: qsTr("Quick games to train and relax your mind")
                        textStyle: Qv.BodySmall
                        color: Qt.rgba(1, 1, 1, 0.7)
                        wrapMode: Text.Wrap
                        Accessible.ignored: true
                    }
                }
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "arrow_forward_rounded"
                    size: 22
                    color: "white"
                }
            }
        }
    }
}
