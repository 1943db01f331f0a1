import QtQuick
import Quorvel

// Text in one of the type scale's styles, in `Qv.ink` unless told otherwise.
// Texts from outside stay plain text. A screen reader says it as it reads
// (a text inside a control is said by the control's name instead).
Text {
    property int textStyle: Qv.BodyMedium

    font: Qv.font(textStyle)
    lineHeight: Qv.lineHeight(textStyle)
    lineHeightMode: Text.ProportionalHeight
    color: Qv.ink
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
