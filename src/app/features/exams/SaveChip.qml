import QtQuick
import Quorvel

// What the autosave is doing: the backend's refusal in red when there is
// one, else "Saving…", "Saved" or "Not saved yet — trying again".
Row {
    id: root

    required property int saveState
    required property string message
    readonly property string label: saveState === AttemptScreenController.Refused ? message
        : saveState === AttemptScreenController.Saving ? qsTr("Saving…")
        : saveState === AttemptScreenController.Saved ? qsTr("Saved")
        : saveState === AttemptScreenController.Retrying ? qsTr("Not saved yet — trying again") : ""
    readonly property color tone: saveState === AttemptScreenController.Saved ? Qv.success
        : saveState === AttemptScreenController.Saving ? Qv.muted : Qv.danger

    spacing: 6
    Accessible.role: saveState === AttemptScreenController.Refused || saveState === AttemptScreenController.Retrying
                     ? Accessible.AlertMessage : Accessible.StaticText
    Accessible.name: label

    Icon {
        visible: root.label !== ""
        name: root.saveState === AttemptScreenController.Refused ? "error"
            : root.saveState === AttemptScreenController.Saving ? "cloud_upload"
            : root.saveState === AttemptScreenController.Saved ? "cloud_done" : "cloud_off"
        size: 16
        color: root.tone
        anchors.verticalCenter: parent.verticalCenter
    }
    QvText {
        objectName: "save-status"
        width: Math.min(implicitWidth, 200)
        text: root.label
        textStyle: Qv.LabelMedium
        color: root.tone
        elide: Text.ElideRight
        maximumLineCount: 1
        wrapMode: Text.NoWrap
        anchors.verticalCenter: parent.verticalCenter
    }
}
