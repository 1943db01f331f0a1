import QtQuick
import Quorvel

// A small rounded label of a chat message: solid in its colour with white
// (or dark) ink, or the colour's soft tint with ink in the colour.
Rectangle {
    id: root

    property string text
    property color tint
    property bool solid: false
    property bool darkInk: false

    implicitWidth: label.implicitWidth + 10
    implicitHeight: label.implicitHeight + 2
    radius: height / 2
    color: solid ? tint : Qt.rgba(tint.r, tint.g, tint.b, 0.14)

    QvText {
        id: label
        anchors.centerIn: parent
        text: root.text
        textStyle: Qv.LabelSmall
        fontSize: 10
        fontWeight: Font.Black
        wrapMode: Text.NoWrap
        color: root.darkInk ? LiveChatHelpers.amberInk : root.solid ? "white" : root.tint
    }
}
