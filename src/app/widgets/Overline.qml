import QtQuick
import Quorvel

// An upper-cased caption line in the label-small style, `Qv.violet` unless
// given another `color`.
Text {
    textFormat: Text.PlainText
    font: {
        const style = Qv.font(Qv.LabelSmall);
        style.capitalization = Font.AllUppercase;
        return style;
    }
    color: Qv.violet
    elide: Text.ElideRight
    maximumLineCount: 1
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
