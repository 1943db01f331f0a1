import QtQuick
import QtQuick.Controls
import Quorvel

// What to do with the photo: choose one from the gallery, take one, or
// remove the current one (only when there is one). A row closes the sheet
// and says `chosen` with "gallery", "camera" or "remove"; Esc or a press
// outside closes it with nothing.
BottomSheet {
    id: root

    // Read when the sheet opens.
    property bool hasPhoto: false
    signal chosen(string choice)

    objectName: "photo-sheet"
    parent: Overlay.overlay

    component ChoiceRow: ItemDelegate {
        id: row

        required property string choice
        required property string glyph
        required property color tone
        property color labelColor: Qv.ink

        width: parent ? parent.width : 0
        height: 52
        Accessible.name: text
        background: Rectangle {
            radius: 12
            color: row.down ? Qv.pressedFill : row.hovered || row.visualFocus ? Qv.canvas : "transparent"
        }
        contentItem: Row {
            spacing: 14
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: row.glyph
                size: 24
                color: row.tone
            }
            QvText {
                anchors.verticalCenter: parent.verticalCenter
                text: row.text
                textStyle: Qv.BodyLarge
                color: row.labelColor
                Accessible.ignored: true
            }
        }
        onClicked: {
            const picked = row.choice;
            root.close();
            root.chosen(picked);
        }
    }

    contentItem: Column {
        spacing: 4

        SheetHandle {}
        QvText {
            width: parent.width
            bottomPadding: 8
            text: qsTr("Change photo")
            textStyle: Qv.TitleMedium
            Accessible.role: Accessible.Heading
        }
        ChoiceRow {
            objectName: "photo-gallery"
            choice: "gallery"
            glyph: "photo_library"
            tone: Qv.violet
            text: qsTr("Choose from gallery")
        }
        ChoiceRow {
            objectName: "photo-camera"
            choice: "camera"
            glyph: "photo_camera"
            tone: Qv.teal
            text: qsTr("Take a photo")
        }
        ChoiceRow {
            objectName: "photo-remove"
            visible: root.hasPhoto
            choice: "remove"
            glyph: "delete"
            tone: Qv.danger
            labelColor: Qv.danger
            text: qsTr("Remove photo")
        }
    }
}
