import QtQuick
import Quorvel

// One submitted attempt: its score ring and score when the result is out,
// else an hourglass and "Result not out yet". Opens the result when the
// backend shows it.
QvCard {
    id: root

    // See attemptEntry.
    required property attemptEntry entry
    signal open

    objectName: "attempt-" + entry.attemptId
    padding: 14
    radius: Qv.tileRadius
    tappable: entry.resultVisible
    Accessible.name: entry.title + ", " + entry.line
    onTapped: root.open()

    Item {
        implicitHeight: Math.max(54, texts.implicitHeight)

        Loader {
            id: lead
            anchors.verticalCenter: parent.verticalCenter
            width: 54
            height: 54
            sourceComponent: root.entry.scored ? ring : hourglass
        }
        Component {
            id: ring
            ProgressRing {
                value: root.entry.percent / 100
                size: 54
                strokeWidth: 6
                colors: [root.entry.tone, root.entry.tone]
                QvText {
                    anchors.centerIn: parent
                    text: root.entry.percentText
                    textStyle: Qv.LabelLarge
                    fontWeight: 800
                }
            }
        }
        Component {
            id: hourglass
            IconBadge {
                icon: "hourglass_empty_rounded"
                tone: Qv.muted
                size: 54
            }
        }
        Column {
            id: texts
            anchors.left: lead.right
            anchors.leftMargin: 12
            anchors.right: trailing.left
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
                text: root.entry.line
                textStyle: Qv.BodySmall
                color: Qv.muted
                elide: Text.ElideRight
                maximumLineCount: 1
                wrapMode: Text.NoWrap
            }
        }
        Item {
            id: trailing
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: root.entry.scored ? score.implicitWidth : waiting.implicitWidth
            height: Math.max(score.implicitHeight, waiting.implicitHeight)
            QvText {
                id: score
                visible: root.entry.scored
                anchors.right: parent.right
                text: root.entry.scoreText
                textStyle: Qv.TitleSmall
                fontWeight: 800
            }
            Pill {
                id: waiting
                visible: !root.entry.scored
                anchors.right: parent.right
                label: qsTr("Result not out yet")
                textColor: Qv.muted
                small: true
            }
        }
    }
}
