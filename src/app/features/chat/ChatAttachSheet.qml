import QtQuick
import QtQuick.Controls
import Quorvel

// What to attach: the three choices in one row and the note on the size
// limits under them. A choice closes the sheet and then is picked; Esc or a
// press outside closes it with nothing.
BottomSheet {
    id: root

    required property ChatRoomController room

    objectName: "chat-attach-sheet"
    parent: Overlay.overlay

    contentItem: Column {
        spacing: 16

        SheetHandle {}
        Row {
            id: choices

            width: parent.width
            spacing: 8

            Repeater {
                model: root.room.attachChoices
                delegate: ItemDelegate {
                    id: choice

                    required property var modelData

                    objectName: modelData.key
                    width: (choices.width - 2 * choices.spacing) / 3
                    text: modelData.label
                    Accessible.name: modelData.label
                    background: Rectangle {
                        radius: 12
                        color: choice.down ? Qv.pressedFill : choice.hovered || choice.visualFocus ? Qv.canvas : "transparent"
                    }
                    contentItem: Column {
                        spacing: 8

                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 56
                            height: 56
                            radius: 28
                            color: choice.modelData.choice === "pdf" ? Qv.coral : choice.modelData.choice === "camera" ? Qv.teal : Qv.violet

                            Icon {
                                anchors.centerIn: parent
                                name: choice.modelData.choice === "pdf" ? "description" : choice.modelData.choice === "camera" ? "photo_camera" : "photo_library"
                                size: 26
                                color: "white"
                            }
                        }
                        QvText {
                            width: parent.width
                            text: choice.modelData.label
                            textStyle: Qv.LabelLarge
                            horizontalAlignment: Text.AlignHCenter
                            Accessible.ignored: true
                        }
                    }
                    onClicked: {
                        const picked = modelData.choice;
                        root.close();
                        root.room.attach(picked);
                    }
                }
            }
        }
        QvText {
            objectName: "chat-attach-note"
            width: parent.width
            text: root.room.attachNote
            textStyle: Qv.BodySmall
            color: ChatsLook.secondary
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
