import QtQuick
import Quorvel

// An animated figure over a caption. The figure counts up from 0 to `value`
// over 1100 ms (ease-out quart) and is shown whole, followed by `suffix`.
Column {
    id: root

    required property int value
    required property string label
    required property bool onDark
    required property string suffix
    property real shown: 0

    spacing: 2

    Behavior on shown {
        NumberAnimation {
            duration: 1100
            easing.type: Easing.OutQuart
        }
    }
    Component.onCompleted: shown = Qt.binding(() => root.value)

    Text {
        objectName: "statValue"
        anchors.horizontalCenter: parent.horizontalCenter
        text: Math.round(root.shown) + root.suffix
        textFormat: Text.PlainText
        font: Qv.fontWith(Qv.TitleLarge, 0, 800)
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
