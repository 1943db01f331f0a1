import QtQuick
import QtQuick.Controls
import Quorvel

// "I want to teach": one of the student's courses, the topic and an
// optional pitch, and "Send request", enabled once a course is chosen and
// the topic has three characters. Sent, it closes and says so; a failure
// keeps everything typed. Made for one opening: it goes when it closes.
BottomSheet {
    id: root

    readonly property alias controller: request

    objectName: "lecture-sheet"
    parent: Overlay.overlay
    topPadding: 8
    leftPadding: 20
    rightPadding: 20
    // A desktop window has no on-screen keyboard to leave room for.
    bottomPadding: 20
    height: Math.min(implicitHeight, hostHeight)
    onClosed: root.destroy()

    LectureRequestController {
        id: request
        onSent: {
            Kit.showMessage(qsTr("Request sent. You will be told when your coaching answers."));
            root.close();
        }
        onFailed: error => Kit.showMessage(Kit.errorText(error, Kit.language))
    }

    component FieldLabel: QvText {
        width: parent.width
        textStyle: Qv.LabelLarge
        Accessible.ignored: true
    }

    contentItem: Flickable {
        implicitHeight: sheetColumn.implicitHeight
        contentHeight: sheetColumn.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: sheetColumn
            width: parent.width
            spacing: 8

            SheetHandle {}
            QvText {
                width: parent.width
                text: qsTr("I want to teach")
                textStyle: Qv.TitleLarge
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            QvText {
                width: parent.width
                bottomPadding: 8
                text: qsTr("Tell your coaching what you would like to teach. You can record only after they allow it.")
                textStyle: Qv.BodyMedium
                color: Qv.muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            FieldLabel {
                text: qsTr("Course")
            }
            ComboBox {
                id: course
                objectName: "lecture-course"
                width: parent.width
                model: request.courses
                textRole: "title"
                valueRole: "id"
                // Read again once the list has its rows, whichever comes first.
                currentIndex: count > 0 ? indexOfValue(request.courseId) : -1
                displayText: currentIndex >= 0 ? currentText : ""
                enabled: !request.busy
                font: Qv.font(Qv.BodyLarge)
                Accessible.name: qsTr("Course")
                Accessible.description: displayText
                onActivated: index => request.courseId = valueAt(index)

                topInset: 0
                bottomInset: 0
                implicitHeight: topic.implicitHeight

                background: Rectangle {
                    color: "white"
                    radius: Qv.controlRadius
                    border.width: course.activeFocus ? Qv.focusedBorderWidth : Qv.controlBorderWidth
                    border.color: course.activeFocus ? Qv.violet : Qv.controlBorderColor
                }
                contentItem: QvText {
                    leftPadding: Qv.inputPaddingX
                    rightPadding: course.indicator.width + course.spacing
                    verticalAlignment: Text.AlignVCenter
                    text: course.displayText
                    textStyle: Qv.BodyLarge
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    wrapMode: Text.NoWrap
                    Accessible.ignored: true
                }

                delegate: ItemDelegate {
                    id: option

                    required property string title
                    required property int index
                    width: course.width
                    text: title
                    highlighted: course.highlightedIndex === index
                    contentItem: QvText {
                        text: option.text
                        textStyle: Qv.BodyLarge
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        wrapMode: Text.NoWrap
                        Accessible.ignored: true
                    }
                }
            }
            Item {
                width: 1
                height: 4
            }
            FieldLabel {
                text: qsTr("Topic")
            }
            QvTextField {
                id: topic
                objectName: "lecture-topic"
                width: parent.width
                label: qsTr("Topic")
                placeholderText: qsTr("e.g. Newton's third law")
                maximumLength: 150
                onTextChanged: request.topic = text
            }
            QvText {
                width: parent.width
                horizontalAlignment: Text.AlignRight
                text: topic.length + "/150"
                textStyle: Qv.BodySmall
                color: Qv.muted
                Accessible.ignored: true
            }
            FieldLabel {
                text: qsTr("Why you (optional)")
            }
            TextArea {
                id: pitch
                objectName: "lecture-pitch"
                width: parent.width
                height: Math.min(Math.max(implicitHeight, 3 * lineHeight + topPadding + bottomPadding),
                    6 * lineHeight + topPadding + bottomPadding)

                readonly property real lineHeight: Qv.font(Qv.BodyLarge).pixelSize * 1.5

                placeholderText: qsTr("A line or two on how you would teach it")
                wrapMode: TextArea.Wrap
                font: Qv.font(Qv.BodyLarge)
                leftPadding: Qv.inputPaddingX
                rightPadding: Qv.inputPaddingX
                topPadding: Qv.inputPaddingY
                bottomPadding: Qv.inputPaddingY
                color: Qv.ink
                placeholderTextColor: Qv.muted
                selectByMouse: true
                clip: true
                Accessible.name: qsTr("Why you (optional)")
                onTextChanged: {
                    if (length > 1000)
                        remove(1000, length);
                    request.pitch = text;
                }
                background: Rectangle {
                    color: "white"
                    radius: Qv.controlRadius
                    border.width: pitch.activeFocus ? Qv.focusedBorderWidth : Qv.controlBorderWidth
                    border.color: pitch.activeFocus ? Qv.violet : Qv.controlBorderColor
                }
            }
            Item {
                width: 1
                height: 8
            }
            QvButton {
                objectName: "lecture-send"
                width: parent.width
                text: qsTr("Send request")
                enabled: request.canSend
                onClicked: request.send()
            }
        }
    }
}
