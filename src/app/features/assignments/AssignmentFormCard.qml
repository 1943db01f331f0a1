import QtQuick
import QtQuick.Controls
import Quorvel

// The answer form: pages (photos and PDFs) or spoken recordings, the typed
// answer, and Submit. Every action waits while a file goes up or the
// hand-in is under way.
QvCard {
    id: root

    required property AssignmentScreenController controller
    readonly property AssignmentForm form: controller.form

    objectName: "assignment-form"
    padding: 16

    Column {
        spacing: 10

        QvText {
            width: parent.width
            text: root.controller.handedInBefore ? qsTr("Hand in again") : qsTr("Hand in")
            textStyle: Qv.TitleSmall
            fontWeight: Font.Bold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        QvText {
            objectName: "assignment-late-warning"
            width: parent.width
            visible: root.controller.lateWarning
            text: qsTr("The due time has passed: this will be marked late.")
            textStyle: Qv.BodySmall
            color: Qv.amber
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        AssignmentSpeaking {
            width: parent.width
            visible: root.controller.speaking
            form: root.form
        }
        Column {
            width: parent.width
            spacing: 10
            visible: !root.controller.speaking && root.controller.allowFiles

            QvText {
                width: parent.width
                text: qsTr("Add a photo of each page in order, or a PDF. Hold and drag to reorder.")
                textStyle: Qv.BodySmall
                color: Qv.muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            AssignmentPageStrip {
                width: parent.width
                visible: root.form.pageCount > 0
                form: root.form
            }
            Flow {
                width: parent.width
                spacing: 8
                QvButton {
                    objectName: "assignment-camera"
                    kind: "outlined"
                    iconName: "photo_camera"
                    text: qsTr("Camera")
                    enabled: !root.form.busy
                    Accessible.name: text
                    onClicked: root.form.add("camera")
                }
                QvButton {
                    objectName: "assignment-gallery"
                    kind: "outlined"
                    iconName: "photo_library"
                    text: qsTr("Gallery")
                    enabled: !root.form.busy
                    Accessible.name: text
                    onClicked: root.form.add("gallery")
                }
                QvButton {
                    objectName: "assignment-pdf"
                    kind: "outlined"
                    iconName: "picture_as_pdf"
                    text: qsTr("PDF")
                    enabled: !root.form.busy
                    Accessible.name: text
                    onClicked: root.form.add("pdf")
                }
            }
            ProgressBar {
                width: parent.width
                visible: root.form.uploading
                indeterminate: true
                Accessible.name: qsTr("Uploading")
            }
        }
        Column {
            width: parent.width
            spacing: 4
            visible: root.controller.allowText && !root.controller.speaking

            ScrollView {
                width: parent.width
                height: Math.min(Math.max(answer.implicitHeight, lines.lineSpacing * (root.controller.writingTask ? 16 : 6) + 24),
                    lines.lineSpacing * (root.controller.writingTask ? 24 : 10) + 24)
                clip: true

                TextArea {
                    id: answer
                    objectName: "assignment-text"
                    text: root.form.answer
                    placeholderText: qsTr("Your answer")
                    placeholderTextColor: Qv.muted
                    color: Qv.ink
                    font: Qv.font(Qv.BodyLarge)
                    wrapMode: TextEdit.Wrap
                    selectByMouse: true
                    enabled: !root.form.busy
                    leftPadding: Qv.inputPaddingX
                    rightPadding: Qv.inputPaddingX
                    topPadding: Qv.inputPaddingY
                    bottomPadding: Qv.inputPaddingY
                    Accessible.name: qsTr("Your answer")
                    onTextChanged: {
                        if (text !== root.form.answer) {
                            const at = cursorPosition;
                            root.form.answer = text;
                            if (text !== root.form.answer) {
                                text = root.form.answer;
                                cursorPosition = Math.min(at, text.length);
                            }
                        }
                    }
                    background: Rectangle {
                        color: "white"
                        radius: Qv.controlRadius
                        border.width: answer.activeFocus ? Qv.focusedBorderWidth : Qv.controlBorderWidth
                        border.color: answer.activeFocus ? Qv.violet : Qv.controlBorderColor
                    }
                }
            }
            FontMetrics {
                id: lines
                font: answer.font
            }
            Item {
                width: parent.width
                implicitHeight: counter.implicitHeight
                QvText {
                    objectName: "assignment-word-count"
                    visible: root.controller.writingTask
                    text: root.controller.wordLine(root.form.answer)
                    textStyle: Qv.BodySmall
                    color: root.controller.wordsShort(root.form.answer) ? Qv.amber : Qv.success
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                QvText {
                    id: counter
                    anchors.right: parent.right
                    text: root.form.answer.length + " / 20000"
                    textStyle: Qv.BodySmall
                    color: Qv.muted
                    Accessible.ignored: true
                }
            }
        }
        Item {
            width: parent.width
            implicitHeight: submit.implicitHeight

            QvButton {
                objectName: "assignment-cancel"
                visible: root.form.again
                kind: "text"
                text: qsTr("Cancel")
                enabled: !root.form.busy
                Accessible.name: text
                onClicked: root.form.cancelAgain()
            }
            QvButton {
                id: submit
                objectName: "assignment-submit"
                anchors.right: parent.right
                iconName: root.form.submitting ? "" : "send"
                text: qsTr("Submit")
                enabled: !root.form.busy
                Accessible.name: text
                onClicked: root.form.submit()

                BusyIndicator {
                    visible: root.form.submitting
                    running: visible
                    width: 16
                    height: 16
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
