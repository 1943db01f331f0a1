import QtQuick
import Quorvel

// One upload under way: what it is doing with its percent, a bar, a note
// that it goes on without the screen, "Stop sending" (after a question) and,
// while it waits for anything but a new sign-in, "Try again". `uploads`
// carries the actions out.
QvCard {
    id: root

    property uploadCard upload
    property VideoUploadsModel uploads
    readonly property color barTone: upload.waiting ? Qv.amber : Qv.violet

    objectName: "upload-" + upload.videoId
    padding: 16
    radius: Qv.tileRadius
    color: Qt.tint("white", Qt.rgba(barTone.r, barTone.g, barTone.b, 0.08))

    function askStop() {
        Dialogs.confirm(root, qsTr("Stop sending?"), qsTr("Stop sending"), {
            body: qsTr("This video will not reach your coaching. You can record a new one if the request is still open."),
            no: qsTr("Keep sending")
        }).then(stop => {
            if (stop && root.uploads)
                root.uploads.cancel(root.upload.videoId);
        });
    }

    Column {
        spacing: 12

        Row {
            width: parent.width
            spacing: 10
            Icon {
                id: cloud
                name: root.upload.waiting ? "cloud_off" : "cloud_upload"
                size: 22
                color: root.barTone
                anchors.verticalCenter: parent.verticalCenter
            }
            QvText {
                objectName: "upload-headline"
                width: parent.width - cloud.width - parent.spacing
                text: root.upload.headline
                textStyle: Qv.BodyMedium
                fontWeight: Font.Bold
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Rectangle {
            objectName: "upload-progress"
            width: parent.width
            height: 6
            radius: 3
            color: "white"
            Accessible.role: Accessible.ProgressBar
            Accessible.name: root.upload.headline
            Rectangle {
                width: parent.width * root.upload.progress
                height: parent.height
                radius: parent.radius
                color: root.barTone
            }
        }
        QvText {
            width: parent.width
            text: qsTr("You can leave this screen — sending goes on, and picks up again if the app is closed.")
            textStyle: Qv.BodySmall
            color: Qv.muted
        }
        Flow {
            width: parent.width
            layoutDirection: Qt.RightToLeft
            spacing: 8
            StudentVideoButton {
                objectName: "upload-retry"
                visible: root.upload.retryShown
                kind: "tonal"
                text: qsTr("Try again")
                onClicked: if (root.uploads) root.uploads.retry(root.upload.videoId)
            }
            StudentVideoButton {
                objectName: "upload-cancel"
                kind: "text"
                enabled: root.upload.stopEnabled
                text: qsTr("Stop sending")
                onClicked: root.askStop()
            }
        }
    }
}
