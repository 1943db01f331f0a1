import QtQuick
import QtQuick.Controls
import Quorvel

// A spoken answer: the instruction line, the recordings so far (one not sent
// is marked, with "Send again"), and the microphone: the record button, the
// preparation's countdown with "Start now", or the running recording with
// its clock and "Stop".
Column {
    id: root

    required property AssignmentForm form

    spacing: 10

    QvText {
        objectName: "assignment-speaking-line"
        width: parent.width
        text: root.form.speakingInstruction
        textStyle: Qv.BodySmall
        color: Qv.muted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Repeater {
        model: root.form.pages
        delegate: Item {
            id: recording

            required property var modelData
            required property int index

            objectName: "assignment-recording-" + index
            width: root.width
            implicitHeight: 48
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.title + ", " + modelData.length

            Icon {
                id: wave
                anchors.verticalCenter: parent.verticalCenter
                name: recording.modelData.unsent ? "cloud_off" : "graphic_eq"
                color: recording.modelData.unsent ? Qv.danger : Qv.violet
            }
            Column {
                anchors.left: wave.right
                anchors.leftMargin: 12
                anchors.right: actions.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                QvText {
                    width: parent.width
                    text: recording.modelData.title
                    textStyle: Qv.BodyMedium
                    fontWeight: Font.DemiBold
                    Accessible.ignored: true
                }
                QvText {
                    width: parent.width
                    text: recording.modelData.unsent ? recording.modelData.length + " · " + qsTr("Not sent") : recording.modelData.length
                    textStyle: Qv.BodySmall
                    color: recording.modelData.unsent ? Qv.danger : Qv.muted
                    Accessible.ignored: true
                }
            }
            Row {
                id: actions
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                QvButton {
                    objectName: "assignment-resend-" + recording.index
                    visible: recording.modelData.unsent
                    kind: "text"
                    text: qsTr("Send again")
                    enabled: root.form.canChangePages
                    Accessible.name: qsTr("Send recording %1 again").arg(recording.index + 1)
                    onClicked: root.form.resend(recording.index)
                }
                ToolButton {
                    objectName: "assignment-remove-" + recording.index
                    enabled: root.form.canChangePages
                    Accessible.name: qsTr("Delete recording %1").arg(recording.index + 1)
                    ToolTip.visible: hovered
                    ToolTip.text: Accessible.name
                    contentItem: Icon {
                        name: "delete_outline"
                        size: 22
                        color: parent.enabled ? Qv.muted : Qv.faint
                    }
                    background: null
                    onClicked: root.form.remove(recording.index)
                }
            }
        }
    }
    Item {
        objectName: "assignment-recording"
        width: parent.width
        implicitHeight: stop.implicitHeight
        visible: root.form.mic === "recording"

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                radius: 6
                color: Qv.danger
            }
            QvText {
                objectName: "assignment-clock"
                text: root.form.clock + " / " + root.form.speakLimit
                textStyle: Qv.TitleMedium
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        QvButton {
            id: stop
            objectName: "assignment-stop"
            anchors.right: parent.right
            iconName: "stop"
            fill: Qv.danger
            text: qsTr("Stop")
            onClicked: root.form.stop()
        }
    }
    Item {
        objectName: "assignment-prep"
        width: parent.width
        implicitHeight: startNow.implicitHeight
        visible: root.form.mic === "preparing"

        QvText {
            objectName: "assignment-prep-clock"
            anchors.verticalCenter: parent.verticalCenter
            text: root.form.prepareLine
            textStyle: Qv.TitleMedium
            color: Qv.amber
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        QvButton {
            id: startNow
            objectName: "assignment-start-now"
            anchors.right: parent.right
            kind: "outlined"
            text: qsTr("Start now")
            onClicked: root.form.startNow()
        }
    }
    QvButton {
        objectName: "assignment-record"
        visible: root.form.mic === "idle" || root.form.mic === "starting"
        kind: "outlined"
        iconName: "mic"
        text: root.form.pageCount > 0 ? qsTr("Record another") : qsTr("Record answer")
        enabled: root.form.canRecord
        onClicked: root.form.record()
    }
    ProgressBar {
        width: parent.width
        visible: root.form.uploading
        indeterminate: true
        Accessible.name: qsTr("Uploading")
    }
}
