import QtQuick
import QtQuick.Controls
import Quorvel

// One lecture request: its course, topic and status, the pitch and the
// coaching's note; then the upload of its video while one runs, or the
// video, the way to record it and the lesson it became; and "Cancel
// request" while that is still possible. The request the screen was opened
// for is tinted.
QvCard {
    id: root

    required property string requestId
    required property string courseTitle
    required property string topic
    required property string pitch
    required property string reviewNote
    required property statusLook status
    required property bool highlighted
    required property bool uploading
    required property uploadCard upload
    required property bool hasVideo
    required property myVideoItem video
    required property string limitLine
    required property string recordRoute
    required property string lessonRoute
    required property bool cancelOffered
    required property bool cancelling
    property VideoUploadsModel uploads
    property Router router: StudentApp.router

    signal cancelAsked

    objectName: "lecture-" + requestId
    padding: 16
    radius: Qv.tileRadius
    color: highlighted ? Qv.violetSoft : "white"
    Accessible.name: topic

    Column {
        spacing: 12

        Item {
            width: parent.width
            implicitHeight: Math.max(heading.implicitHeight, chip.implicitHeight)

            Column {
                id: heading
                width: parent.width - chip.width - 12
                spacing: 2
                Overline {
                    visible: root.courseTitle !== ""
                    width: parent.width
                    text: root.courseTitle
                    color: Qv.teal
                }
                BidiText {
                    width: parent.width
                    text: root.topic
                    textStyle: Qv.TitleMedium
                }
            }
            StatusChip {
                id: chip
                objectName: "lecture-status"
                anchors.right: parent.right
                look: root.status
            }
        }
        BidiText {
            visible: root.pitch !== ""
            width: parent.width
            text: root.pitch
            textStyle: Qv.BodyMedium
            color: Qv.muted
            maxLines: 3
        }
        Column {
            visible: root.reviewNote !== ""
            width: parent.width
            spacing: 2
            QvText {
                text: qsTr("From your coaching")
                textStyle: Qv.LabelMedium
                color: Qv.muted
            }
            BidiText {
                objectName: "lecture-review-note"
                width: parent.width
                text: root.reviewNote
                textStyle: Qv.BodyMedium
            }
        }
        UploadProgressCard {
            visible: root.uploading
            width: parent.width
            upload: root.upload
            uploads: root.uploads
        }
        MyVideoCard {
            visible: root.hasVideo
            width: parent.width
            video: root.video
        }
        Column {
            visible: root.limitLine !== ""
            width: parent.width
            spacing: 8
            QvText {
                objectName: "lecture-limit-" + root.requestId
                width: parent.width
                text: root.limitLine
                textStyle: Qv.BodyMedium
                fontWeight: Font.DemiBold
            }
            QvText {
                width: parent.width
                text: qsTr("One recording for this request — retake as often as you like before sending.")
                textStyle: Qv.BodySmall
                color: Qv.muted
            }
            QvButton {
                objectName: "lecture-record-" + root.requestId
                width: parent.width
                iconName: "fiber_manual_record"
                text: qsTr("Record lecture")
                Accessible.description: root.topic
                onClicked: root.router.push(root.recordRoute)
            }
        }
        StudentVideoButton {
            objectName: "lecture-open-" + root.requestId
            visible: root.lessonRoute !== ""
            kind: "tonal"
            iconName: "play_lesson"
            text: qsTr("Open the lesson")
            Accessible.description: root.topic
            onClicked: root.router.push(root.lessonRoute)
        }
        Item {
            visible: root.cancelOffered
            width: parent.width
            implicitHeight: cancelButton.implicitHeight

            StudentVideoButton {
                id: cancelButton
                objectName: "lecture-cancel-" + root.requestId
                anchors.right: parent.right
                kind: "text"
                tone: Qv.danger
                enabled: !root.cancelling
                text: qsTr("Cancel request")
                Accessible.description: root.topic
                onClicked: root.cancelAsked()
            }
        }
    }
}
