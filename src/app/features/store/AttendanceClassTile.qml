import QtQuick
import Quorvel

// One recent class on a white card: its date tile (or the mark's icon when
// the date is unreadable), the subject over the batch, and the mark's pill.
QvCard {
    id: root

    required property attendanceClassRow row

    padding: 12
    Accessible.name: root.row.title + ", " + root.row.markLabel

    Item {
        implicitHeight: Math.max(lead.height, texts.implicitHeight)

        Item {
            id: lead
            width: 56
            height: root.row.dated ? 62 : 44
            anchors.verticalCenter: parent.verticalCenter

            DateTile {
                visible: root.row.dated
                date: root.row.date
                tone: root.row.color
            }
            IconBadge {
                visible: !root.row.dated
                icon: root.row.icon
                tone: root.row.color
                size: 44
            }
        }
        Column {
            id: texts
            anchors.left: lead.right
            anchors.leftMargin: 12
            anchors.right: pill.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            QvText {
                width: parent.width
                text: root.row.title
                textStyle: Qv.TitleSmall
                color: Qv.ink
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            QvText {
                width: parent.width
                text: root.row.batchName
                textStyle: Qv.BodySmall
                color: Qv.muted
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        Pill {
            id: pill
            objectName: "attendance-mark"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 140)
            label: root.row.markLabel
            textColor: root.row.color
            icon: root.row.icon
            small: true
        }
    }
}
