import QtQuick
import Quorvel

// One topic: its title and path, a strength pill, a score bar and its right
// answers out of its questions.
Column {
    id: root

    // See topicEntry.
    required property topicEntry entry

    spacing: 6
    Accessible.role: Accessible.StaticText
    Accessible.name: entry.title + ", " + entry.strength + ", " + entry.right

    Item {
        width: parent.width
        height: Math.max(titles.implicitHeight, strength.implicitHeight)
        Column {
            id: titles
            width: parent.width - strength.width - 8
            QvText {
                width: parent.width
                text: root.entry.title
                textStyle: Qv.TitleSmall
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            QvText {
                visible: root.entry.path !== ""
                width: parent.width
                text: root.entry.path
                textStyle: Qv.BodySmall
                color: Qv.muted
                elide: Text.ElideRight
                maximumLineCount: 1
                wrapMode: Text.NoWrap
            }
        }
        Pill {
            id: strength
            anchors.right: parent.right
            label: root.entry.strength
            textColor: root.entry.tone
            small: true
        }
    }
    Item {
        width: parent.width
        height: rightLabel.implicitHeight
        Rectangle {
            width: parent.width - rightLabel.width - 10
            height: 6
            radius: 3
            anchors.verticalCenter: parent.verticalCenter
            color: Qv.line
            Rectangle {
                width: parent.width * root.entry.share
                height: parent.height
                radius: 3
                color: root.entry.tone
            }
        }
        QvText {
            id: rightLabel
            anchors.right: parent.right
            text: root.entry.right
            textStyle: Qv.LabelMedium
            color: Qv.muted
        }
    }
}
