import QtQuick
import Quorvel

// A hand-in's files as tiles: a photo shows itself, anything else the icon of
// its kind; a tap says `opened` with the file's position.
Flow {
    id: root

    // Maps of "id", "name", "kind" and "thumbnail".
    required property var files
    signal opened(int index)

    spacing: 8

    Repeater {
        model: root.files
        delegate: Rectangle {
            id: tile

            required property var modelData
            required property int index

            objectName: "assignment-thumb-" + index
            width: 72
            height: 96
            radius: 10
            color: Qv.violetSoft
            clip: true
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Open %1").arg(modelData.name)
            Accessible.onPressAction: root.opened(index)
            Keys.onReturnPressed: root.opened(index)
            Keys.onSpacePressed: root.opened(index)

            Image {
                id: picture
                anchors.fill: parent
                visible: tile.modelData.kind === "image" && status === Image.Ready
                source: tile.modelData.kind === "image" ? tile.modelData.thumbnail : ""
                fillMode: Image.PreserveAspectCrop
                sourceSize.width: 144
                asynchronous: true
            }
            Icon {
                anchors.centerIn: parent
                visible: !picture.visible
                name: tile.modelData.kind === "image" ? (picture.status === Image.Error ? "broken_image" : "image")
                    : tile.modelData.kind === "audio" ? "graphic_eq" : "picture_as_pdf"
                size: 28
                color: picture.status === Image.Error ? Qv.faint : Qv.violet
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.opened(tile.index)
            }
        }
    }
}
