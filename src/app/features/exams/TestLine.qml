import QtQuick
import Quorvel

// One course test: its number (in a series) or a quiz badge, the title, the
// counts, and Resume, Start, the reason it cannot start, or "View result".
// Outside a series it is a card of its own.
QvCard {
    id: root

    // See testEntry.
    required property testEntry entry
    // 1-based in a series; 0 outside one.
    property int number: 0
    readonly property bool inSeries: number > 0
    readonly property bool hasResult: entry.latestAttemptId !== ""
    readonly property string action: entry.inProgress ? "resume" : entry.available ? "start" : hasResult ? "result" : "blocked"
    signal start
    signal openResult

    objectName: inSeries ? "series-test-" + entry.testId : "test-line-" + entry.testId
    padding: inSeries ? 0 : 14
    color: inSeries ? "transparent" : "white"
    radius: Qv.tileRadius

    Item {
        implicitHeight: Math.max(40, texts.implicitHeight) + (root.inSeries ? 20 : 0)

        Item {
            id: lead
            width: root.inSeries ? 30 : 40
            height: 40
            anchors.verticalCenter: parent.verticalCenter
            QvText {
                visible: root.inSeries
                anchors.centerIn: parent
                text: root.number
                textStyle: Qv.TitleSmall
                fontWeight: 800
                color: Qv.muted
            }
            IconBadge {
                visible: !root.inSeries
                icon: "quiz_rounded"
                tone: Qv.violet
                size: 40
            }
        }
        Column {
            id: texts
            anchors.left: lead.right
            anchors.leftMargin: 10
            anchors.right: trailing.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            QvText {
                width: parent.width
                text: root.entry.title
                textStyle: Qv.TitleSmall
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            QvText {
                width: parent.width
                text: root.entry.lineCounts
                textStyle: Qv.BodySmall
                color: Qv.muted
                wrapMode: Text.Wrap
            }
            QvButton {
                objectName: "view-result-" + root.entry.testId
                visible: root.hasResult && (root.action === "start" || root.action === "resume")
                kind: "text"
                leftPadding: 0
                text: qsTr("View result")
                Accessible.name: text + ": " + root.entry.title
                onClicked: root.openResult()
            }
        }
        Item {
            id: trailing
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: root.action === "blocked" ? 120 : button.implicitWidth
            height: root.action === "blocked" ? blocked.implicitHeight : button.implicitHeight
            QvButton {
                id: button
                objectName: root.action + "-" + root.entry.testId
                visible: root.action !== "blocked"
                kind: root.action === "result" ? "outlined" : "filled"
                fill: root.action === "resume" ? Qv.coral : Qv.violet
                implicitHeight: 40
                text: root.action === "resume" ? qsTr("Resume") : root.action === "start" ? qsTr("Start") : qsTr("View result")
                Accessible.name: text + ": " + root.entry.title
                onClicked: root.action === "result" ? root.openResult() : root.start()
            }
            QvText {
                id: blocked
                objectName: "blocked-" + root.entry.testId
                visible: root.action === "blocked"
                width: 120
                text: root.entry.blockedText
                textStyle: Qv.LabelMedium
                color: Qv.muted
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        Rectangle {
            visible: root.inSeries
            anchors.bottom: parent.bottom
            x: 16
            width: parent.width - 16
            height: 1
            color: Qv.line
        }
    }
}
