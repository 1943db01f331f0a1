import QtQuick
import QtQuick.Controls
import Quorvel

// The lesson view of a video material (a stand-in until the full view lands):
// plays the lesson's HLS address with its watermark, or names the YouTube
// video, and reports the watched fraction and expired addresses to its host.
Rectangle {
    id: root

    property string materialId
    property string title
    property string watermark
    property string posterUrl
    // "" when the lesson has no HLS address.
    property string videoUrl
    // "" when the lesson is not a YouTube video.
    property string youtubeId
    property string courseId
    // -1 when no start second was asked for.
    property int startAt: -1
    property bool autoplay: false
    property real watched: 0

    signal progressed(real fraction)
    signal renewRequested

    objectName: "lessonView"
    color: Qv.navy

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Row {
            width: parent.width
            spacing: 12
            GlassButton {
                icon: "arrow_back"
                tooltip: qsTr("Back")
                onTapped: StudentApp.router.back("/")
            }
            QvText {
                width: parent.width - 56
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                textFormat: Text.PlainText
                color: "white"
                textStyle: Qv.TitleMedium
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
        HlsPlayer {
            id: player
            objectName: "lesson-player"
            visible: root.videoUrl !== ""
            width: parent.width
            height: Math.min(width * 9 / 16, parent.height - 80)
            url: root.videoUrl
            poster: root.posterUrl
            watermark: root.watermark
            title: root.title
            startAt: Math.max(0, root.startAt)
            autoplay: root.autoplay

            Connections {
                target: player.controller
                function onProgress(positionMs, durationMs) {
                    if (durationMs <= 0)
                        return;
                    root.watched = Math.max(root.watched, Math.min(1, positionMs / durationMs));
                    root.progressed(root.watched);
                }
                function onRenewRequested() {
                    root.renewRequested();
                }
            }
        }
        QvText {
            visible: root.videoUrl === "" && root.youtubeId !== ""
            width: parent.width
            text: qsTr("This lesson plays on YouTube.")
            color: "white"
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
