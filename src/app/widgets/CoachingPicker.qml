import QtQuick
import QtQuick.Controls
import Quorvel

// The coaching picker: a sheet listing the stored sign-ins (the active one
// checked); a row makes its coaching the active one, "Add another coaching"
// opens the sign-in screen to add one. Read when it opens.
Popup {
    id: root

    // Whether the window is wide, as the item that opens the picker sees it.
    property bool wide: true
    readonly property bool sheet: !Qv.desktop || !wide

    objectName: "coachingPicker"
    parent: Overlay.overlay
    modal: true
    dim: true
    padding: 0
    width: parent ? (Qv.sheetMaxWidth > 0 ? Math.min(parent.width, Qv.sheetMaxWidth) : parent.width) : 0
    // Centred in the desktop layout; a bottom sheet otherwise.
    anchors.centerIn: sheet ? undefined : parent
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onAboutToShow: picker.load()

    CoachingPickerController {
        id: picker
    }

    background: Rectangle {
        color: "white"
        radius: Qv.dialogRadius
        // A bottom sheet has square bottom corners.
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
            text: qsTr("Coachings")
            textStyle: Qv.TitleLarge
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Repeater {
            model: picker.choices
            delegate: CoachingPickerRow {
                required property string code
                required property string title
                required property bool active
                width: root.width
                objectName: "coaching-" + code
                iconName: "school_rounded"
                tone: SubjectTone.of(code).accent
                heading: title
                detail: code
                checked: active
                onTapped: {
                    picker.choose(code);
                    root.close();
                }
            }
        }
        CoachingPickerRow {
            objectName: "coachings-add"
            width: root.width
            iconName: "add_business_rounded"
            tone: Qv.teal
            heading: qsTr("Add another coaching")
            detail: qsTr("Studying at another centre too?")
            onTapped: {
                root.close();
                picker.addCoaching();
            }
        }
    }
}
