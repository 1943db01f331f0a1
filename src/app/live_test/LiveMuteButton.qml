import QtQuick
import Quorvel

// The live test's sound switch: a speaker, crossed out while muted.
GlassButton {
    objectName: "live-test-mute"
    readonly property bool muted: StudentApp.liveTestMuted.muted

    icon: muted ? "volume_off_rounded" : "volume_up_rounded"
    tooltip: muted ? qsTr("Turn sounds on") : qsTr("Mute sounds")
    onTapped: StudentApp.liveTestMuted.flip()
}
