import QtQuick
import Quorvel

// A video opened through its own operation (a news attachment, the student's
// own video, a gallery video): the player with the watermark, nothing else.
Rectangle {
    id: root

    required property MaterialScreenController screen

    objectName: "plain-video"
    color: Qv.navy

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 14

        Row {
            width: parent.width
            spacing: 12
            GlassButton {
                objectName: "plain-video-back"
                icon: "arrow_back"
                tooltip: qsTr("Back")
                onTapped: StudentApp.router.back("/")
            }
            QvText {
                width: parent.width - 56
                anchors.verticalCenter: parent.verticalCenter
                text: root.screen.title
                color: "white"
                textStyle: Qv.TitleMedium
                maximumLineCount: 2
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
        HlsPlayer {
            id: player
            width: parent.width
            height: Math.min(width * 9 / 16, parent.height - 130)
            url: root.screen.videoUrl
            poster: root.screen.posterUrl
            watermark: root.screen.watermark
            title: root.screen.title
            autoplay: true

            Connections {
                target: player.controller
                function onRenewRequested() {
                    root.screen.retry();
                }
            }
        }
        ProtectedLine {}
    }
}
