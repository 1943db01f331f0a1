import QtQuick
import Quorvel

// The line under a live class: "● LIVE" while on air, "Watch recording"
// when it has one, else when it ended or starts and how long it runs.
Row {
    id: root

    required property subjectSubTopicRow subTopic

    spacing: 4
    objectName: subTopic.liveState === "onAir" ? "live-on-air" : subTopic.liveState === "recording" ? "live-recording" : ""

    Icon {
        visible: root.subTopic.liveState === "recording"
        anchors.verticalCenter: parent.verticalCenter
        name: "play_circle_outline"
        size: 14
        color: Qv.coral
    }
    QvText {
        width: Math.min(implicitWidth, root.width - 18)
        text: root.subTopic.liveLine
        textStyle: Qv.BodySmall
        fontWeight: (root.subTopic.liveState === "onAir" || root.subTopic.liveState === "recording") ? Font.Bold : 0
        color: root.subTopic.liveState === "onAir" ? Qv.live : root.subTopic.liveState === "recording" ? Qv.coral : Qv.muted
        elide: Text.ElideRight
        maximumLineCount: 1
        wrapMode: Text.NoWrap
    }
}
