import QtQuick
import Quorvel

// A policy body as the coaching wrote it: headings, bullets, plain lines and
// blank-line gaps; nothing else is markup. The text is the coaching's, so it
// stays plain text. `selectable` lets the student select and copy it.
Column {
    id: root

    property string text
    property bool compact: false
    property bool selectable: false

    readonly property int bodyStyle: compact ? Qv.BodySmall : Qv.BodyMedium
    readonly property int titleStyle: compact ? Qv.TitleSmall : Qv.TitleMedium

    PolicyTextModel {
        id: policyModel
        text: root.text
    }

    Repeater {
        model: policyModel.lines

        delegate: Item {
            id: row

            required property policyLine modelData
            readonly property string kind: modelData.kind

            width: root.width
            implicitHeight: kind === "gap" ? 6 : kind === "heading" ? rowText.implicitHeight + 8
                                                                   : kind === "bullet" ? rowText.implicitHeight + 2
                                                                                       : rowText.implicitHeight

            TextEdit {
                id: mark
                visible: row.kind === "bullet"
                x: 4
                y: 2
                text: "•  "
                readOnly: true
                font: Qv.font(root.bodyStyle)
                color: Qv.ink
                Accessible.ignored: true
            }

            TextEdit {
                id: rowText
                visible: row.kind !== "gap"
                x: row.kind === "bullet" ? mark.x + mark.implicitWidth : 0
                y: row.kind === "heading" ? 6 : row.kind === "bullet" ? 2 : 0
                width: row.width - x
                text: row.modelData.text
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                readOnly: true
                selectByMouse: root.selectable
                font: Qv.font(row.kind === "heading" ? root.titleStyle : root.bodyStyle)
                color: Qv.ink
                Accessible.role: row.kind === "heading" ? Accessible.Heading : Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
