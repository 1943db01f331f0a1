import QtQuick
import Quorvel

// A caption line of the desktop kit: upper-cased, small, muted, spaced.
Text {
    required property string label

    text: label
    textFormat: Text.PlainText
    font: {
        const style = Qv.font(Qv.LabelSmall);
        style.capitalization = Font.AllUppercase;
        style.letterSpacing = 1.2;
        return style;
    }
    color: Qv.muted
    elide: Text.ElideRight
    maximumLineCount: 1
    Accessible.role: Accessible.StaticText
    Accessible.name: label
}
