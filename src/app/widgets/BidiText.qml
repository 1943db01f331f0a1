import QtQuick
import Quorvel

// Text people wrote, in any mix of scripts, shown as plain text. Without a
// line limit each paragraph runs in its own direction and aligns to its own
// start edge, and an empty line becomes a `gap` of space; with `maxLines`
// the paragraphs flow as one text, cut with an ellipsis.
Item {
    id: root

    required property string text
    property int textStyle: Qv.BodyMedium
    // 0: the style's own.
    property int fontWeight: 0
    // Line height as a factor of the font size; 0: the style's own.
    property real lineHeight: 0
    property color color: Qv.ink
    // 0: every paragraph in full.
    property int maxLines: 0
    property real gap: 6

    implicitHeight: maxLines > 0 ? joined.implicitHeight : paragraphs.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Column {
        id: paragraphs
        width: root.width
        visible: root.maxLines <= 0

        Repeater {
            model: root.maxLines > 0 ? [] : Bidi.paragraphs(root.text)
            delegate: QvText {
                required property var modelData
                width: paragraphs.width
                height: modelData.blank ? root.gap : implicitHeight
                text: modelData.blank ? "" : modelData.text
                textStyle: root.textStyle
                fontWeight: root.fontWeight
                lineHeight: root.lineHeight > 0 ? root.lineHeight : Qv.lineHeight(root.textStyle)
                color: root.color
                horizontalAlignment: modelData.rightToLeft ? Text.AlignRight : Text.AlignLeft
                Accessible.ignored: true
            }
        }
    }
    QvText {
        id: joined
        objectName: "bidi-joined"
        width: root.width
        visible: root.maxLines > 0
        text: root.maxLines > 0 ? Bidi.joined(root.text) : ""
        textStyle: root.textStyle
        fontWeight: root.fontWeight
        lineHeight: root.lineHeight > 0 ? root.lineHeight : Qv.lineHeight(root.textStyle)
        color: root.color
        maximumLineCount: Math.max(1, root.maxLines)
        elide: Text.ElideRight
        horizontalAlignment: Bidi.rightToLeft(root.text) ? Text.AlignRight : Text.AlignLeft
        Accessible.ignored: true
    }
}
