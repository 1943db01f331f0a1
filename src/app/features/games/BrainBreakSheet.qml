import QtQuick
import QtQuick.Controls
import Quorvel

// The choice sheet of a "mind training" game: a level, and where the
// coaching offers card sets for the game, the cards. "Play" starts the game
// with them; closing the sheet any other way starts nothing. Made for one
// opening: each opening starts again from "Easy" and no set.
BottomSheet {
    id: root

    required property BrainBreakController controller
    // The game's API name.
    required property string game
    property int levelIndex: 0
    property string setId: ""
    readonly property var sets: controller.setsOf(game)

    objectName: "game-sheet"
    parent: Overlay.overlay
    topPadding: 8
    leftPadding: 20
    rightPadding: 20
    bottomPadding: 20
    height: Math.min(implicitHeight, hostHeight)
    onClosed: root.destroy()

    contentItem: Flickable {
        implicitHeight: sheetColumn.implicitHeight
        contentHeight: sheetColumn.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: sheetColumn
            width: parent.width
            spacing: 10

            SheetHandle {}
            QvText {
                width: parent.width
                text: {
                    Kit.language;
                    return root.controller.titleOf(root.game);
                }
                textStyle: Qv.TitleLarge
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            QvText {
                width: parent.width
                text: qsTr("Choose a level")
                textStyle: Qv.LabelLarge
                color: Qv.muted
            }
            SegmentedTabs {
                objectName: "game-level"
                width: parent.width
                labels: [qsTr("Easy"), qsTr("Medium"), qsTr("Hard")]
                index: root.levelIndex
                onChanged: index => root.levelIndex = index
            }
            QvText {
                visible: root.sets.length > 0
                width: parent.width
                topPadding: 6
                text: qsTr("Cards")
                textStyle: Qv.LabelLarge
                color: Qv.muted
            }
            Repeater {
                model: root.sets
                delegate: Rectangle {
                    id: choice

                    required property brainBreakSet modelData
                    required property int index
                    readonly property bool chosen: root.setId === modelData.setId

                    objectName: "game-set-" + index
                    width: sheetColumn.width
                    height: 48
                    radius: Qv.controlRadius
                    color: chosen ? Qv.violetSoft : (choiceArea.containsMouse || activeFocus ? Qv.pressedFill
                        : "transparent")
                    activeFocusOnTab: true
                    Accessible.role: Accessible.RadioButton
                    Accessible.checkable: true
                    Accessible.checked: chosen
                    Accessible.name: modelData.setId === "" ? qsTr("Icons and shapes") : modelData.name
                    Accessible.onPressAction: root.setId = modelData.setId
                    Keys.onSpacePressed: root.setId = modelData.setId
                    Keys.onReturnPressed: root.setId = modelData.setId

                    Icon {
                        id: mark
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        name: choice.chosen ? "radio_button_checked" : "radio_button_unchecked"
                        size: 22
                        color: choice.chosen ? Qv.violet : Qv.muted
                    }
                    QvText {
                        anchors.left: mark.right
                        anchors.leftMargin: 12
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: choice.modelData.setId === "" ? qsTr("Icons and shapes") : choice.modelData.name
                        textStyle: Qv.BodyLarge
                        elide: Text.ElideRight
                        horizontalAlignment: choice.modelData.rightToLeft ? Text.AlignRight : Text.AlignLeft
                        LayoutMirroring.enabled: choice.modelData.rightToLeft
                        Accessible.ignored: true
                    }
                    MouseArea {
                        id: choiceArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.setId = choice.modelData.setId
                    }
                }
            }
            Item {
                width: 1
                height: 6
            }
            QvButton {
                objectName: "game-go"
                width: parent.width
                height: 52
                text: qsTr("Play", "starting a game")
                Accessible.name: text
                onClicked: {
                    root.controller.play(root.game, ["EASY", "MEDIUM", "HARD"][root.levelIndex], root.setId);
                    root.close();
                }
            }
        }
    }
}
