import QtQuick
import Quorvel

// A library card of the Learn tab's desktop form: a violet glyph tile, the
// title and a muted line, on a white surface with a hairline; a tap says
// `tapped`.
Rectangle {
    id: root

    required property string icon
    required property string title
    required property string subtitle
    signal tapped

    implicitHeight: Math.max(42, texts.implicitHeight) + 36
    radius: 8
    color: area.pressed ? Qv.canvas : "white"
    border.width: root.activeFocus ? 2 : 1
    border.color: root.activeFocus ? Qv.violet : Qv.deskLine
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: title + ". " + subtitle
    Accessible.onPressAction: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
    DeskGlyph {
        id: glyph
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        icon: root.icon
        tone: Qv.violet
        size: 42
    }
    Column {
        id: texts
        anchors.left: glyph.right
        anchors.leftMargin: 14
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        QvText {
            width: parent.width
            text: root.title
            textStyle: Qv.TitleSmall
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        QvText {
            width: parent.width
            text: root.subtitle
            textStyle: Qv.BodySmall
            color: Qv.muted
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
