import QtQuick
import Quorvel

// The analysis of one attempt as stacked cards: where the student stands,
// the topics with the weak ones, the difficulties and the time per question.
Column {
    id: root

    // See analysisEntry.
    required property analysisEntry analysis
    // A weak topic's "Study it" asks for its subject page.
    signal openRoute(string route)

    spacing: 12

    component CardTitle: QvText {
        width: parent.width
        textStyle: Qv.TitleMedium
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    component CompareBar: Column {
        id: bar
        required property scoreBarEntry entry
        spacing: 6
        Accessible.role: Accessible.ProgressBar
        Accessible.name: entry.spoken
        Item {
            width: parent.width
            height: barLabel.implicitHeight
            Rectangle {
                width: 10
                height: 10
                radius: 3
                color: bar.entry.tone
                anchors.verticalCenter: parent.verticalCenter
            }
            QvText {
                id: barLabel
                x: 18
                text: bar.entry.label
                textStyle: Qv.LabelLarge
            }
            QvText {
                anchors.right: parent.right
                text: bar.entry.value
                textStyle: Qv.LabelLarge
                color: Qv.muted
            }
        }
        Rectangle {
            width: parent.width
            height: 8
            radius: 4
            color: Qv.line
            Rectangle {
                width: parent.width * bar.entry.share
                height: parent.height
                radius: 4
                color: bar.entry.tone
            }
        }
    }
    component Figure: Column {
        required property string value
        required property string caption
        required property string icon
        required property color tone
        // What a screen reader says of the figure.
        property string spoken: caption + " " + value
        spacing: 4
        Accessible.role: Accessible.StaticText
        Accessible.name: spoken
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: parent.icon
            size: 22
            color: parent.tone
        }
        QvText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: parent.value
            textStyle: Qv.TitleLarge
            fontWeight: 800
        }
        QvText {
            width: parent.width
            text: parent.caption
            textStyle: Qv.LabelMedium
            color: Qv.muted
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
    }

    QvCard {
        objectName: "standing"
        width: root.width
        padding: 18
        Column {
            spacing: 14
            CardTitle {
                text: qsTr("Where you stand")
            }
            QvText {
                objectName: "standing-participants"
                width: parent.width
                text: root.analysis.participants
                color: Qv.muted
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Row {
                id: figures
                width: parent.width
                readonly property real third: width / 3
                // The rank shows once, as the figure; the caption names it
                // and a screen reader hears "Rank 3 of 42".
                Figure {
                    objectName: "standing-rank"
                    width: figures.third
                    value: root.analysis.rank
                    caption: qsTr("Rank")
                    spoken: root.analysis.rankCaption
                    icon: "emoji_events_rounded"
                    tone: Qv.amber
                }
                Figure {
                    objectName: "standing-percentile"
                    width: figures.third
                    value: root.analysis.percentile
                    caption: qsTr("Percentile")
                    icon: "insights_rounded"
                    tone: Qv.violet
                }
                Figure {
                    objectName: "standing-accuracy"
                    width: figures.third
                    value: root.analysis.accuracy
                    caption: qsTr("Accuracy")
                    icon: "check_circle_rounded"
                    tone: Qv.teal
                }
            }
            Item {
                visible: root.analysis.timeTaken !== ""
                width: parent.width
                height: visible ? 24 : 0
                Row {
                    spacing: 6
                    anchors.verticalCenter: parent.verticalCenter
                    Icon {
                        name: "timer_rounded"
                        size: 18
                        color: Qv.muted
                    }
                    QvText {
                        text: qsTr("Time taken")
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
                QvText {
                    objectName: "standing-time"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.analysis.timeTaken
                    fontWeight: 700
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            Repeater {
                model: root.analysis.bars
                delegate: CompareBar {
                    required property scoreBarEntry modelData
                    width: parent.width
                    entry: modelData
                }
            }
        }
    }

    QvCard {
        objectName: "topics"
        visible: root.analysis.topics.length > 0
        width: root.width
        padding: 18
        Column {
            spacing: 14
            CardTitle {
                text: qsTr("Topics")
            }
            Repeater {
                model: root.analysis.topics
                delegate: TopicRow {
                    required property topicEntry modelData
                    width: parent.width
                    entry: modelData
                }
            }
            WeakTopics {
                width: parent.width
                topics: root.analysis.weakTopics
                onOpenRoute: route => root.openRoute(route)
            }
        }
    }

    QvCard {
        objectName: "difficulty"
        visible: root.analysis.difficulties.length > 0
        width: root.width
        padding: 18
        Column {
            spacing: 12
            CardTitle {
                text: qsTr("By difficulty")
            }
            Repeater {
                model: root.analysis.difficulties
                delegate: Item {
                    required property difficultyEntry modelData
                    width: parent.width
                    height: 24
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.name + " " + modelData.right
                    QvText {
                        width: 76
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.name
                        textStyle: Qv.LabelLarge
                        elide: Text.ElideRight
                    }
                    Rectangle {
                        x: 84
                        width: parent.width - 84 - 96
                        height: 8
                        radius: 4
                        anchors.verticalCenter: parent.verticalCenter
                        color: Qv.line
                        Rectangle {
                            width: parent.width * modelData.share
                            height: parent.height
                            radius: 4
                            color: modelData.tone
                        }
                    }
                    QvText {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.right
                        textStyle: Qv.LabelMedium
                        color: Qv.muted
                    }
                }
            }
        }
    }

    QvCard {
        objectName: "time"
        width: root.width
        padding: 18
        Column {
            spacing: 12
            CardTitle {
                text: qsTr("Time per question")
            }
            QvText {
                visible: !root.analysis.timeRecorded
                width: parent.width
                text: qsTr("Time per question is measured on tests you take from now on.")
                color: Qv.muted
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            QvText {
                visible: root.analysis.timeRecorded
                text: qsTr("Took you longest")
                textStyle: Qv.LabelLarge
                color: Qv.muted
            }
            Repeater {
                model: root.analysis.timeRecorded ? root.analysis.slowest : []
                delegate: Item {
                    required property slowQuestionEntry modelData
                    width: parent.width
                    height: 26
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.number + " " + modelData.text + " " + modelData.time
                    QvText {
                        id: slowNumber
                        width: 40
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.number
                        fontWeight: 700
                    }
                    QvText {
                        x: 44
                        width: parent.width - 44 - 90
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.text
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        wrapMode: Text.NoWrap
                    }
                    Icon {
                        anchors.right: slowTime.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        name: modelData.mark === "right" ? "check_rounded" : (modelData.mark === "wrong" ? "close_rounded" : "remove_rounded")
                        color: modelData.mark === "right" ? Qv.positive : (modelData.mark === "wrong" ? Qv.negative : Qv.faint)
                        size: 18
                    }
                    QvText {
                        id: slowTime
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.time
                        color: Qv.muted
                    }
                }
            }
            Row {
                spacing: 8
                Icon {
                    name: "swap_horiz_rounded"
                    size: 18
                    color: Qv.teal
                }
                QvText {
                    objectName: "time-changed"
                    text: root.analysis.changed
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }
}
