import QtQuick
import Quorvel

// Adds or edits one of the student's own exams: the name, the day (from the
// kit's date picker, today up to five years on) and Save. A failed save
// says why and keeps the input.
BottomSheet {
    id: root

    readonly property alias controller: form
    readonly property alias picker: picker

    // Starts the sheet from an exam (an empty id adds one) and opens it.
    function openFor(id, name, dayKey) {
        form.start(id, name, dayKey);
        nameField.text = name;
        open();
        if (id === "")
            nameField.forceActiveFocus();
    }

    objectName: "exam-form-sheet"

    ExamFormController {
        id: form
        onSaved: root.close()
        onFailed: error => Kit.showMessage(Kit.errorText(error, Kit.language))
    }

    contentItem: Column {
        spacing: 16

        QvText {
            width: parent.width
            text: form.editing ? qsTr("Edit exam") : qsTr("Add exam")
            textStyle: Qv.TitleLarge
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Column {
            width: parent.width
            spacing: 4

            QvTextField {
                id: nameField
                objectName: "exam-name"
                width: parent.width
                label: qsTr("Exam name")
                maximumLength: 100
                onTextEdited: form.name = text
            }
            QvText {
                anchors.right: parent.right
                text: nameField.length + "/100"
                textStyle: Qv.LabelSmall
                color: Qv.muted
                Accessible.ignored: true
            }
        }
        QvButton {
            objectName: "exam-date"
            width: parent.width
            kind: "outlined"
            iconName: "calendar_today"
            enabled: !form.saving
            text: form.hasDay ? Kit.formatDate(form.day, Kit.language) : qsTr("Pick the date")
            onClicked: picker.open()
        }
        QvButton {
            objectName: "exam-save"
            width: parent.width
            enabled: form.canSave
            iconName: form.saving ? "hourglass_empty" : ""
            text: qsTr("Save")
            onClicked: form.save()
        }
    }

    DatePicker {
        id: picker
        parent: root.parent
        start: form.pickerStart
        earliest: form.earliest
        latest: form.latest
        onPicked: day => form.pickDay(day)
    }
}
