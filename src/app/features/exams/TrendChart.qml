import QtQuick
import Quorvel

// The score trend: each test's score, the class average (dashed) and the
// topper's, with its legend.
Column {
    id: root

    // One entry per test, oldest first.
    required property list<trendPointEntry> points

    spacing: 8

    TrendPainter {
        objectName: "trend-chart"
        width: parent.width
        height: 170
        points: root.points
        Accessible.role: Accessible.Chart
        Accessible.name: qsTr("Score trend")
    }
    Row {
        spacing: 16
        Repeater {
            model: [
                { label: qsTr("You"), tone: Qv.violet, dashed: false },
                { label: qsTr("Class average"), tone: Qv.faint, dashed: true },
                { label: qsTr("Topper"), tone: Qv.teal, dashed: false }
            ]
            delegate: Row {
                required property var modelData
                spacing: 6
                Rectangle {
                    width: 16
                    height: 3
                    radius: 1.5
                    color: parent.modelData.tone
                    opacity: parent.modelData.dashed ? 0.6 : 1
                    anchors.verticalCenter: parent.verticalCenter
                }
                QvText {
                    text: parent.modelData.label
                    textStyle: Qv.LabelMedium
                    color: Qv.muted
                }
            }
        }
    }
}
