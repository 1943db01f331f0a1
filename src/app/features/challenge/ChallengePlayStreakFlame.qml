import QtQuick
import Quorvel

// "🔥 3 in a row": each new streak pops in.
Rectangle {
    id: root

    required property int streak
    required property string text

    objectName: "challenge-streak"
    implicitWidth: label.implicitWidth + 20
    implicitHeight: 32
    radius: height / 2
    color: Qt.rgba(Qv.coral.r, Qv.coral.g, Qv.coral.b, 0.25)
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    onStreakChanged: pop.restart()
    NumberAnimation {
        id: pop
        target: root
        property: "scale"
        from: Qv.reducedMotion ? 1 : 1.4
        to: 1
        duration: 500
        easing.type: Easing.OutBack
    }

    QvText {
        id: label
        anchors.centerIn: parent
        color: "white"
        textStyle: Qv.LabelLarge
        fontWeight: Font.ExtraBold
        wrapMode: Text.NoWrap
        text: root.text
        Accessible.ignored: true
    }
}
