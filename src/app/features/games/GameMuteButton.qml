import QtQuick
import Quorvel

// The games' sound switch: a loudspeaker, struck through while muted.
GlassButton {
    id: root
    objectName: "game-mute"

    property GameFeedback feedback
    readonly property bool muted: !!feedback && feedback.muted

    icon: muted ? "volume_off_rounded" : "volume_up_rounded"
    tooltip: qsTr("Sound")
    Accessible.checkable: true
    Accessible.checked: !muted
    onTapped: {
        if (feedback)
            feedback.flip();
    }
}
