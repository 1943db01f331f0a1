import QtQuick
import Quorvel

// A page's title as the page scaffold shows it: one line, shortened with an
// ellipsis, and heard by a screen reader as the page's heading. Without a
// title (a page that failed to open) there is no heading at all.
QvText {
    visible: text !== ""
    textStyle: Qv.TitleLarge
    elide: Text.ElideRight
    // One line: a wrapping text's natural width follows its width.
    wrapMode: Text.NoWrap
    maximumLineCount: 1
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
