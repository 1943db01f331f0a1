import QtQuick
import Quorvel

// A progress ring: the arc fills done / total (none without a total); the
// centre shows the percent, or a teal check once complete.
ProgressRing {
    id: root

    required property real done
    required property real total
    required property real percent
    property color tone: Qv.violet
    readonly property bool complete: total >= 1 && done >= total

    value: total > 0 ? done / total : 0
    strokeWidth: size / 9
    trackColor: Qv.line
    colors: complete ? [Qv.mint, Qv.teal] : [tone, tone]
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Math.round(percent) + "%"

    Text {
        anchors.centerIn: parent
        visible: !root.complete
        text: Math.round(root.percent)
        textFormat: Text.PlainText
        font: Qv.fontWith(Qv.LabelSmall, Math.max(1, 0.3 * root.size), Font.Bold)
        color: Qv.ink
    }
    Icon {
        anchors.centerIn: parent
        visible: root.complete
        name: "check_rounded"
        size: 0.45 * root.size
        color: Qv.teal
    }
}
