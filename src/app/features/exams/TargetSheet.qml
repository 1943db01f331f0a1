import QtQuick
import Quorvel

// The IELTS target band and exam date; Save stores them and closes the
// sheet, a failure keeps it open with the choices.
BottomSheet {
    id: root

    readonly property alias controller: target

    objectName: "ielts-target-sheet"

    IeltsTargetController {
        id: target
        onSaved: {
            root.close();
            Kit.showMessage(qsTr("Target saved"));
        }
        onFailed: error => Kit.showMessage(Kit.errorText(error, Kit.language))
    }

    contentItem: Column {
        spacing: 16

        QvText {
            width: parent.width
            text: qsTr("Your target band and exam date")
            textStyle: Qv.TitleLarge
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Flow {
            width: parent.width
            spacing: 8
            BandChip {
                objectName: "ielts-band-none"
                label: qsTr("No target")
                selected: target.band === ""
                onPicked: target.chooseBand("")
            }
            Repeater {
                model: target.bandChoices
                delegate: BandChip {
                    required property string modelData
                    objectName: "ielts-band-" + modelData
                    label: modelData
                    selected: target.band === modelData
                    onPicked: target.chooseBand(modelData)
                }
            }
        }
        Row {
            spacing: 8
            QvButton {
                objectName: "ielts-pick-date"
                kind: "outlined"
                iconName: "event"
                text: target.dateText !== "" ? target.dateText : qsTr("Pick the exam date")
                onClicked: picker.open()
            }
            QvButton {
                objectName: "ielts-clear-date"
                visible: target.dateText !== ""
                kind: "text"
                text: qsTr("Clear")
                onClicked: target.clearDate()
            }
        }
        QvButton {
            objectName: "ielts-save"
            width: parent.width
            enabled: !target.saving
            iconName: target.saving ? "hourglass_empty" : ""
            text: qsTr("Save")
            onClicked: target.save()
        }
    }

    DatePicker {
        id: picker
        parent: root.parent
        start: target.pickerStart
        earliest: target.earliest
        latest: target.latest
        onPicked: day => target.pickDate(day)
    }
}
