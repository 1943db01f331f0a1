import QtQuick
import Quorvel

// One figure of the desk header: the value, large and bold, over its
// caption in capitals.
Column {
    id: root

    required property string value
    required property string caption

    spacing: 2
    Accessible.role: Accessible.StaticText
    Accessible.name: value + " " + caption

    QvText {
        objectName: root.objectName + "-value"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.value
        textStyle: Qv.TitleLarge
        fontWeight: 800
        wrapMode: Text.NoWrap
        Accessible.ignored: true
    }
    DeskOverline {
        anchors.horizontalCenter: parent.horizontalCenter
        label: root.caption
        Accessible.ignored: true
    }
}
