import QtQuick
import Quorvel

// A note's body: each block of our own parse of its markup as native text
// (headings, list items with their markers, quotes with their rule), laid
// out right to left where the block reads so. Links go out through
// `linkActivated`.
Column {
    id: root

    property string html
    readonly property alias document: document

    signal linkActivated(string href)

    NoteDocument {
        id: document
        html: root.html
    }

    Repeater {
        model: document
        delegate: Item {
            id: block

            required property int index
            required property int kind
            required property bool rtl
            required property int number
            required property int depth
            required property string text
            required property var block
            readonly property bool listItem: kind === NoteDocument.Bullet || kind === NoteDocument.Numbered
            readonly property bool quote: kind === NoteDocument.Quote
            readonly property int above: kind === NoteDocument.Heading ? 18
                : kind === NoteDocument.Subheading ? 14 : listItem ? 2 : 8
            readonly property int below: listItem ? 2 : 4
            // Deep nesting stops indenting, so text always keeps its room.
            readonly property real markerWidth: (Math.min(depth, 6) + 1) * 24

            objectName: "note-block-" + index
            width: root.width
            implicitHeight: above + body.implicitHeight + below
            LayoutMirroring.enabled: rtl
            LayoutMirroring.childrenInherit: true

            Item {
                id: marker
                objectName: "note-marker"
                anchors.left: parent.left
                y: block.above
                width: block.listItem ? block.markerWidth : 0
                height: body.implicitHeight
                visible: block.listItem

                QvText {
                    anchors.right: parent.right
                    text: block.kind === NoteDocument.Bullet ? "•" : block.number + "."
                    font: Qv.font(Qv.BodyLarge)
                    lineHeight: 1.55
                    color: Qv.ink
                    wrapMode: Text.NoWrap
                }
            }
            Rectangle {
                id: rule
                anchors.left: parent.left
                y: block.above
                width: block.quote ? 3 : 0
                height: body.implicitHeight
                visible: block.quote
                color: Qv.line
            }
            NoteText {
                id: body
                objectName: "note-text"
                anchors.left: block.listItem ? marker.right : rule.right
                anchors.leftMargin: block.listItem ? 8 : block.quote ? 12 : 0
                anchors.right: parent.right
                y: block.above
                height: implicitHeight
                block: block.block
                font: Qv.font(block.kind === NoteDocument.Heading ? Qv.TitleLarge
                    : block.kind === NoteDocument.Subheading ? Qv.TitleMedium : Qv.BodyLarge)
                bold: block.kind === NoteDocument.Heading || block.kind === NoteDocument.Subheading
                italic: block.quote
                lineHeight: block.kind === NoteDocument.Heading || block.kind === NoteDocument.Subheading ? 1.2 : 1.55
                color: block.quote ? Qv.muted : Qv.ink
                linkColor: Qv.violet
                activeFocusOnTab: hasLinks
                Accessible.role: block.kind === NoteDocument.Heading || block.kind === NoteDocument.Subheading
                    ? Accessible.Heading : hasLinks ? Accessible.Link : Accessible.StaticText
                Accessible.name: spokenText
                Keys.onReturnPressed: body.activateFirstLink()
                Keys.onSpacePressed: body.activateFirstLink()
                onLinkActivated: href => root.linkActivated(href)

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -2
                    visible: parent.activeFocus
                    color: "transparent"
                    border.color: Qv.violet
                    radius: 4
                }
            }
        }
    }
}
