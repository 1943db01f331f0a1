import QtQuick
import QtQuick.Controls
import Quorvel

// The volume button (mute and unmute) with a slider beside it while the
// mouse is over the control. Both show the effective volume.
Row {
    id: root

    required property HlsPlayerController player
    required property VideoSurfaceState surface

    readonly property bool hovered: hover.hovered

    HoverHandler {
        id: hover
    }

    VideoButton {
        objectName: "video-volume"
        iconName: VideoKit.volumeIcon(root.player.volume)
        tip: root.player.volume > 0 ? qsTr("Mute") : qsTr("Unmute")
        onClicked: {
            root.player.toggleMute();
            root.surface.touch();
        }
    }
    Slider {
        objectName: "video-volume-level"
        anchors.verticalCenter: parent.verticalCenter
        width: root.hovered ? 76 : 0
        height: 36
        visible: width > 0
        from: 0
        to: 1
        value: root.player.volume
        onMoved: {
            root.surface.touch();
            root.player.setVolume(value);
        }
        Accessible.name: VideoKit.volumeValue(value, Kit.language)

        Behavior on width {
            NumberAnimation {
                duration: 160
            }
        }
    }
}
