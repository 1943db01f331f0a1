import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel

// The lesson's video, 16:9: a spinner until the lesson has settled, then the
// app's player for an HLS lesson, the notice with "Watch on YouTube" for a
// video-service lesson, or the notice that videos play in the phone app; the
// up-next overlay while the countdown runs.
Rectangle {
    id: root

    required property LessonViewController view
    // The seconds of the timed notes, marked on the seek bar.
    required property LessonNotesController notes
    property string posterUrl
    property string watermark

    signal renewRequested

    objectName: "lesson-video"
    color: "black"
    implicitHeight: width * 9 / 16

    BusyIndicator {
        objectName: "lesson-video-loading"
        anchors.centerIn: parent
        visible: !root.view.lessonSettled || root.view.youtubeWaiting
        running: visible
        Material.accent: Qv.mint
        Accessible.name: qsTr("Loading")
    }
    Loader {
        anchors.fill: parent
        active: root.view.lessonSettled && root.view.playUrl !== ""
        sourceComponent: Component {
            HlsPlayer {
            id: player
            objectName: "lesson-player"
            url: root.view.playUrl
            poster: root.posterUrl
            watermark: root.watermark
            title: root.view.materialTitle
            startAt: root.view.startSecond
            autoplay: root.view.playAtOnce
            marks: root.notes.marks
            hasPrevious: root.view.hasPrevious
            previousTitle: root.view.previousTitle
            hasNext: root.view.hasNext
            nextTitle: root.view.nextTitle
            onPreviousRequested: root.view.stepPrevious()
            onNextRequested: root.view.stepNext()
            Component.onCompleted: root.view.player = player.controller
            Component.onDestruction: {
                if (root.view.player === player.controller)
                    root.view.player = null;
            }
            Connections {
                target: player.controller
                function onRenewRequested() {
                    root.renewRequested();
                }
            }
        }
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: root.view.lessonSettled && root.view.playUrl === "" && !root.view.youtubeWaiting
        color: Qv.navy

        Column {
            anchors.centerIn: parent
            width: parent.width - 40
            spacing: 14
            QvText {
                objectName: "lesson-video-notice"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.view.isYoutube ? qsTr("On a computer this video plays on YouTube.")
                    : qsTr("Videos play in the phone app.")
                color: "white"
                textStyle: Qv.BodyLarge
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            QvButton {
                objectName: "watch-on-youtube"
                visible: root.view.isYoutube
                anchors.horizontalCenter: parent.horizontalCenter
                iconName: "play_arrow"
                text: qsTr("Watch on YouTube")
                Accessible.name: text
                onClicked: root.view.openYoutube()
            }
        }
        Rectangle {
            visible: root.view.isYoutube && root.watermark !== ""
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 10
            width: markText.implicitWidth + 12
            height: markText.implicitHeight + 6
            radius: 6
            color: Qt.rgba(0, 0, 0, 0.38)
            QvText {
                id: markText
                anchors.centerIn: parent
                text: root.watermark
                color: Qt.rgba(1, 1, 1, 0.7)
                fontSize: 11
            }
        }
    }
    Rectangle {
        objectName: "up-next"
        anchors.fill: parent
        visible: root.view.countdown > 0
        color: Qt.rgba(0, 0, 0, 0.87)
        Column {
            anchors.centerIn: parent
            spacing: 12
            QvText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Up next in %1s").arg(root.view.countdown)
                color: "white"
                textStyle: Qv.TitleMedium
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            QvButton {
                objectName: "up-next-cancel"
                anchors.horizontalCenter: parent.horizontalCenter
                kind: "outlined"
                fill: "white"
                text: qsTr("Cancel")
                Accessible.name: text
                onClicked: root.view.cancelCountdown()
            }
        }
    }
}
