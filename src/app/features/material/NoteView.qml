import QtQuick
import QtQuick.Controls
import Quorvel

// A note material: its body drawn from our own parse of its markup, and the
// watermark under it. Links open outside the app.
PageScaffold {
    id: root

    required property MaterialScreenController screen

    objectName: "note-page"
    title: screen.title
    color: "white"

    Flickable {
        id: flick
        objectName: "note-view"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            x: Math.max(20, (flick.width - width) / 2)
            y: 16
            width: Math.min(flick.width - 40, 760)

            NoteBody {
                objectName: "note-body"
                width: parent.width
                html: root.screen.body
                onLinkActivated: href => root.screen.openNoteLink(href)
            }
            Item {
                width: 1
                height: 28
                visible: root.screen.watermark !== ""
            }
            QvText {
                objectName: "note-watermark"
                visible: root.screen.watermark !== ""
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.screen.watermark
                textStyle: Qv.LabelSmall
                color: Qv.muted
            }
        }
    }
}
