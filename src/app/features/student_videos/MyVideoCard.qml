import QtQuick
import Quorvel

// The student's own video: its state (and the teacher's review when that
// says something else), its length and when it was sent, the teacher's and
// the student's notes, the permission line of a request video, and the
// actions its owner offers ("Take back permission", "Withdraw") besides
// "Watch".
QvCard {
    id: root

    property myVideoItem video
    property bool busy: false
    property bool withdrawOffered: false
    property bool takeBackOffered: false
    property Router router: StudentApp.router

    signal withdraw
    signal takeBack

    objectName: "my-video-" + video.videoId
    padding: 16
    radius: Qv.tileRadius

    Column {
        spacing: 12

        Row {
            width: parent.width
            spacing: 12
            IconBadge {
                id: film
                icon: "movie"
                tone: Qv.violet
                size: 40
            }
            Column {
                width: parent.width - film.width - parent.spacing
                spacing: 6
                Flow {
                    width: parent.width
                    spacing: 6
                    StatusChip {
                        objectName: "my-video-state"
                        look: root.video.stateLook
                    }
                    StatusChip {
                        objectName: "my-video-review"
                        visible: root.video.reviewShown
                        look: root.video.reviewLook
                    }
                }
                QvText {
                    objectName: "my-video-info"
                    visible: text !== ""
                    width: parent.width
                    text: root.video.infoLine
                    textStyle: Qv.BodySmall
                    color: Qv.muted
                }
            }
        }
        Column {
            visible: root.video.reviewNote !== ""
            width: parent.width
            spacing: 2
            QvText {
                text: qsTr("From your coaching")
                textStyle: Qv.LabelMedium
                color: Qv.muted
            }
            BidiText {
                objectName: "my-video-review-note"
                width: parent.width
                text: root.video.reviewNote
                textStyle: Qv.BodyMedium
            }
        }
        Column {
            visible: root.video.note !== ""
            width: parent.width
            spacing: 2
            QvText {
                text: qsTr("My note")
                textStyle: Qv.LabelMedium
                color: Qv.muted
            }
            BidiText {
                objectName: "my-video-note"
                width: parent.width
                text: root.video.note
                textStyle: Qv.BodyMedium
            }
        }
        QvText {
            objectName: "my-video-consent"
            visible: text !== ""
            width: parent.width
            text: root.video.consentLine
            textStyle: Qv.BodySmall
            color: Qv.muted
        }
        Flow {
            objectName: "my-video-actions"
            width: parent.width
            layoutDirection: Qt.RightToLeft
            spacing: 8
            visible: root.video.canWatch || (root.withdrawOffered && root.video.canWithdraw)
                     || (root.takeBackOffered && root.video.canTakeBack)
            StudentVideoButton {
                objectName: "my-video-watch"
                visible: root.video.canWatch
                kind: "tonal"
                iconName: "play_arrow"
                text: qsTr("Watch")
                onClicked: root.router.push(root.video.watchRoute)
            }
            StudentVideoButton {
                objectName: "my-video-withdraw"
                visible: root.withdrawOffered && root.video.canWithdraw
                enabled: !root.busy
                kind: "text"
                tone: Qv.danger
                text: qsTr("Withdraw")
                onClicked: root.withdraw()
            }
            StudentVideoButton {
                objectName: "my-video-withdraw-consent"
                visible: root.takeBackOffered && root.video.canTakeBack
                enabled: !root.busy
                kind: "text"
                text: qsTr("Take back permission")
                onClicked: root.takeBack()
            }
        }
    }
}
