import QtQuick
import Quorvel

// An animated figure over a caption: the figure is a CountUp of `value`
// followed by `suffix`.
Column {
    id: root

    required property int value
    required property string label
    required property bool onDark
    required property string suffix

    spacing: 2
    // Heard whole, at the value the figure counts up to.
    Accessible.role: Accessible.StaticText
    Accessible.name: value + suffix + " " + label

    CountUp {
        objectName: "statValue"
        anchors.horizontalCenter: parent.horizontalCenter
        value: root.value
        suffix: root.suffix
        font: Qv.fontWith(Qv.TitleLarge, 0, 800)
        lineHeight: 1
        color: root.onDark ? "white" : Qv.ink
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.label
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        font: Qv.font(Qv.BodySmall)
        lineHeight: Qv.lineHeight(Qv.BodySmall)
        color: root.onDark ? Qt.rgba(1, 1, 1, 0.7) : Qv.muted
    }
}
