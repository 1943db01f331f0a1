import QtQuick
import QtQuick.Controls
import Quorvel

// The language choice: the phone's language, English and Hindi, the current
// one ticked; a row switches the app's language at once. Closing it
// without a choice changes nothing.
Popup {
    id: root

    required property ProfileTabController controller
    // Whether the window is wide, as the item that opens the sheet sees it.
    property bool wide: true
    readonly property bool sheet: !Qv.desktop || !wide

    objectName: "language-sheet"
    parent: Overlay.overlay
    modal: true
    dim: true
    padding: 0
    width: parent ? (Qv.sheetMaxWidth > 0 ? Math.min(parent.width, Qv.sheetMaxWidth) : parent.width) : 0
    anchors.centerIn: sheet ? undefined : parent
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        color: "white"
        radius: Qv.dialogRadius
        Rectangle {
            visible: root.sheet
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: "white"
        }
    }

    contentItem: Column {
        topPadding: 20
        bottomPadding: 12

        QvText {
            x: 24
            width: parent.width - 48
            bottomPadding: 8
            text: qsTr("Language")
            textStyle: Qv.TitleLarge
            Accessible.role: Accessible.Heading
        }
        Repeater {
            model: root.controller.languages
            delegate: CoachingPickerRow {
                required property languageRow modelData
                width: root.width
                objectName: "language-" + (modelData.code === "" ? "system" : modelData.code)
                iconName: "translate"
                tone: Qv.violet
                heading: modelData.name
                detail: ""
                checked: modelData.current
                onTapped: {
                    root.close();
                    root.controller.chooseLanguage(modelData.code);
                }
            }
        }
    }
}
