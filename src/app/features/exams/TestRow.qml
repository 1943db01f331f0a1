import QtQuick
import Quorvel

// A compact test: a date tile (or quiz badge), the title, the counts and the
// status line. Only a test that can be taken now reacts to a tap.
QvCard {
    id: root

    // See testEntry.
    required property testEntry entry
    signal start

    readonly property bool hasDate: !!entry.tileDate && !isNaN(entry.tileDate.getTime())

    objectName: "test-row-" + entry.testId
    padding: 14
    radius: Qv.tileRadius
    tappable: entry.available
    Accessible.name: entry.title + ", " + entry.statusText
    onTapped: root.start()

    Item {
        implicitHeight: Math.max(56, texts.implicitHeight)

        Loader {
            id: lead
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 56
            sourceComponent: root.hasDate ? dateTile : badge
        }
        Component {
            id: dateTile
            DateTile {
                date: root.entry.tileDate
                tone: root.entry.tileTone
            }
        }
        Component {
            id: badge
            IconBadge {
                icon: "quiz_rounded"
                tone: root.entry.tileTone
                size: 56
            }
        }
        Column {
            id: texts
            anchors.left: lead.right
            anchors.leftMargin: 12
            anchors.right: chevron.visible ? chevron.left : parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            QvText {
                width: parent.width
                text: root.entry.title
                textStyle: Qv.TitleSmall
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            QvText {
                width: parent.width
                text: root.entry.rowCounts
                textStyle: Qv.BodySmall
                color: Qv.muted
                elide: Text.ElideRight
                maximumLineCount: 1
                wrapMode: Text.NoWrap
            }
            QvText {
                objectName: root.entry.statusKey
                width: parent.width
                text: root.entry.statusText
                textStyle: Qv.LabelMedium
                color: root.entry.statusTone
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        Icon {
            id: chevron
            visible: root.entry.available
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right_rounded"
            size: 24
            color: Qv.muted
        }
    }
}
