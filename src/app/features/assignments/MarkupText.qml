import QtQuick
import Quorvel

// A teacher's text in the small markup of assignments: headings, paragraphs
// and lists one below the other, bold and italic runs inside them. The
// source is escaped before it is styled, so nothing in it becomes a tag or a
// link; whatever matches no rule shows as written.
Column {
    id: root

    property string text

    Repeater {
        model: Markup.blocks(root.text)
        delegate: Column {
            id: block

            required property markupBlock modelData
            required property int index

            objectName: "markup-block-" + index
            width: parent ? parent.width : 0
            bottomPadding: 8

            QvText {
                objectName: "markup-text"
                visible: !block.modelData.list
                width: block.width
                text: block.modelData.richText
                textFormat: Text.RichText
                textStyle: !block.modelData.heading ? Qv.BodyMedium
                    : block.modelData.level === 1 ? Qv.TitleMedium : Qv.TitleSmall
                fontWeight: block.modelData.heading ? Font.ExtraBold : 0
                lineHeight: block.modelData.heading ? Qv.lineHeight(textStyle) : 1.45
                Accessible.role: block.modelData.heading ? Accessible.Heading : Accessible.StaticText
                Accessible.name: block.modelData.plainText
            }
            Repeater {
                model: block.modelData.items
                delegate: Item {
                    id: item

                    required property markupItem modelData
                    required property int index

                    width: parent ? parent.width : 0
                    implicitHeight: Math.max(marker.implicitHeight, itemText.implicitHeight) + 4

                    QvText {
                        id: marker
                        objectName: "markup-marker-" + item.index
                        width: 22
                        text: item.modelData.marker
                        textStyle: Qv.BodyMedium
                        fontWeight: Font.Bold
                        lineHeight: 1.45
                        color: Qv.violet
                        wrapMode: Text.NoWrap
                        Accessible.ignored: true
                    }
                    QvText {
                        id: itemText
                        objectName: "markup-item-" + item.index
                        anchors.left: marker.right
                        anchors.right: parent.right
                        text: item.modelData.richText
                        textFormat: Text.RichText
                        textStyle: Qv.BodyMedium
                        lineHeight: 1.45
                        Accessible.name: item.modelData.marker + " " + item.modelData.plainText
                    }
                }
            }
        }
    }
}
