import QtQuick
import Quorvel

// A Material icon by its published name ("bolt_rounded", "inbox_outlined",
// "download_for_offline"): the suffix picks the style.
Text {
    id: root

    property string name
    property real size: 24

    width: size
    height: size
    text: MaterialIcons.glyph(name)
    font.family: MaterialIcons.family(name)
    font.pixelSize: Math.max(1, Math.round(size))
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    textFormat: Text.PlainText
    Accessible.ignored: true
}
