import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtMultimedia
import Quorvel

// A question's picture or video. A picture fits within 220 px of height and
// takes no room when it fails; a video plays once when ready, within 240 px,
// and a tap pauses it or plays it again from the start.
Item {
    id: root

    required property url url
    required property bool isVideo

    objectName: "challenge-media"
    implicitHeight: root.isVideo ? (video.ready ? videoBox.height : 180)
                                 : (picture.status === Image.Error ? 0 : pictureBox.height)
    visible: implicitHeight > 0

    ChallengePlayMediaController {
        id: video
        url: root.isVideo ? root.url : ""
    }

    Rectangle {
        objectName: "challenge-media-waiting"
        visible: root.isVideo && !video.ready
        width: parent.width
        height: 180
        radius: 14
        color: Qt.rgba(1, 1, 1, 0.10)
        BusyIndicator {
            anchors.centerIn: parent
            running: parent.visible
            Material.accent: "white"
            Accessible.name: qsTr("Loading")
        }
    }

    Rectangle {
        id: videoBox
        objectName: "challenge-media-video"
        visible: root.isVideo && video.ready
        anchors.horizontalCenter: parent.horizontalCenter
        height: Math.min(240, root.width / video.aspectRatio)
        width: height * video.aspectRatio
        radius: 14
        color: "black"
        clip: true
        Accessible.role: Accessible.Button
        Accessible.name: video.playing ? qsTr("Pause the video") : qsTr("Play the video again")
        Accessible.onPressAction: video.tap()

        VideoOutput {
            id: output
            anchors.fill: parent
            fillMode: VideoOutput.PreserveAspectFit
            Component.onCompleted: video.addVideoSink(output.videoSink)
            Component.onDestruction: video.removeVideoSink(output.videoSink)
        }
        TapHandler {
            onTapped: video.tap()
        }
    }

    Item {
        id: pictureBox
        visible: !root.isVideo
        width: parent.width
        height: picture.status === Image.Ready ? Math.min(220, picture.paintedHeight) : 120
        Image {
            id: picture
            objectName: "challenge-media-image"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            height: 220
            source: root.isVideo ? "" : root.url
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            Accessible.ignored: true
        }
    }
}
