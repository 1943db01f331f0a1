import QtQuick
import Quorvel

// One test series: its type, title, description and how much of it is
// attempted; a tap on the header opens or closes it to show its tests.
QvCard {
    id: root

    // See CourseTestsController.series.
    required property seriesEntry entry
    signal toggle
    signal start(var test)
    signal openResult(string attemptId)

    objectName: "series-card-" + entry.id
    padding: 0

    Column {
        Pressable {
            objectName: "series-" + root.entry.id
            width: parent.width
            tappable: true
            Accessible.role: Accessible.Button
            Accessible.name: root.entry.title + ", " + root.entry.attemptedText
            onTapped: root.toggle()
            Item {
                implicitHeight: header.implicitHeight + 32
                Column {
                    id: header
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 8
                    Item {
                        width: parent.width
                        height: typePill.implicitHeight
                        Pill {
                            id: typePill
                            label: root.entry.typeLabel
                            textColor: root.entry.tone
                            small: true
                        }
                        Icon {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            name: root.entry.expanded ? "expand_less_rounded" : "expand_more_rounded"
                            size: 22
                            color: Qv.muted
                        }
                    }
                    QvText {
                        width: parent.width
                        text: root.entry.title
                        textStyle: Qv.TitleMedium
                        fontWeight: 700
                        wrapMode: Text.Wrap
                    }
                    QvText {
                        visible: root.entry.description !== ""
                        width: parent.width
                        text: root.entry.description
                        color: Qv.muted
                        wrapMode: Text.Wrap
                    }
                    GradientBar {
                        width: parent.width
                        height: 6
                        value: root.entry.share
                        colors: [root.entry.tone, root.entry.tone]
                    }
                    QvText {
                        text: root.entry.attemptedText
                        textStyle: Qv.LabelMedium
                        color: Qv.muted
                    }
                }
            }
        }
        Rectangle {
            visible: root.entry.expanded
            width: parent.width
            height: 1
            color: Qv.line
        }
        Column {
            visible: root.entry.expanded
            x: 16
            width: parent.width - 32
            Repeater {
                model: root.entry.expanded ? root.entry.tests : []
                delegate: TestLine {
                    required property testEntry modelData
                    required property int index
                    width: parent.width
                    entry: modelData
                    number: index + 1
                    onStart: root.start(modelData)
                    onOpenResult: root.openResult(modelData.latestAttemptId)
                }
            }
        }
    }
}
