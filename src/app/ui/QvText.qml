import QtQuick
import Quorvel

// Text in one of the type scale's styles, in `Qv.ink` unless told otherwise.
// Texts from outside stay plain text. A screen reader says it as it reads
// (a text inside a control is said by the control's name instead).
//
// Change the style's weight, size or letter spacing through `fontWeight`,
// `fontSize` and `fontLetterSpacing`: setting one of `font`'s own parts
// here would drop the style's font as a whole, size and family too.
Text {
    property int textStyle: Qv.BodyMedium
    // 0: the style's own.
    property int fontWeight: 0
    // Pixels; 0: the style's own.
    property real fontSize: 0
    // NaN: the style's own.
    property real fontLetterSpacing: NaN

    font: Qv.fontWith(textStyle, fontSize, fontWeight, fontLetterSpacing)
    lineHeight: Qv.lineHeight(textStyle)
    lineHeightMode: Text.ProportionalHeight
    color: Qv.ink
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
