import QtQuick
import Quorvel

// Text in one of the type scale's styles, in `Qv.ink` unless told otherwise.
// Texts from outside stay plain text.
Text {
    property int textStyle: Qv.BodyMedium

    font: Qv.font(textStyle)
    lineHeight: Qv.lineHeight(textStyle)
    lineHeightMode: Text.ProportionalHeight
    color: Qv.ink
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
