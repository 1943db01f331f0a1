import QtQuick
import Quorvel

// The request itself on its page: overline, title, prompt, its pills
// (deadline, length, frame, tries while open) and where the video goes.
QvCard {
    id: root

    property videoRequestDetail detail

    objectName: "video-request-card"
    padding: 18
    radius: Qv.tileRadius

    Column {
        spacing: 10

        Overline {
            width: parent.width
            text: qsTr("Video request")
            color: Qv.coral
        }
        BidiText {
            objectName: "video-request-title"
            width: parent.width
            text: root.detail.title
            textStyle: Qv.TitleLarge
            Accessible.role: Accessible.Heading
        }
        BidiText {
            objectName: "video-request-prompt"
            visible: root.detail.prompt !== ""
            width: parent.width
            text: root.detail.prompt
            textStyle: Qv.BodyMedium
        }
        Flow {
            width: parent.width
            spacing: 6
            Pill {
                objectName: "video-request-deadline"
                visible: root.detail.when !== ""
                label: root.detail.when
                icon: "schedule"
                textColor: root.detail.open ? Qv.violet : Qv.muted
                small: true
            }
            Pill {
                objectName: "video-request-length"
                label: root.detail.length
                icon: "timer"
                textColor: Qv.teal
                small: true
            }
            Pill {
                objectName: "video-request-frame"
                label: root.detail.frame
                icon: "crop_portrait"
                textColor: Qv.coral
                small: true
            }
            Pill {
                objectName: "video-request-tries"
                visible: root.detail.tries !== ""
                label: root.detail.tries
                textColor: Qv.amber
                small: true
            }
        }
        QvText {
            width: parent.width
            text: qsTr("Recorded only with the app's camera, and sent to your coaching's staff only.")
            textStyle: Qv.BodySmall
            color: Qv.muted
        }
    }
}
