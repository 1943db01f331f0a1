import QtQuick
import QtQuick.Controls
import Quorvel

// "My progress" ("/progress"): the IELTS card when there is IELTS progress,
// then the tests over time: the figures, the score trend against the class
// and the topper, subjects, weakest topics and the recent tests.
PageScaffold {
    id: root

    readonly property alias controller: progressCtl

    objectName: "progressScreen"
    title: qsTr("My progress")
    backTo: "/"

    ProgressController {
        id: progressCtl
    }

    component Number: Column {
        required property string value
        required property string label
        spacing: 2
        Accessible.role: Accessible.StaticText
        Accessible.name: label + " " + value
        QvText {
            width: parent.width
            text: parent.value
            textStyle: Qv.TitleLarge
            fontWeight: 800
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
        }
        QvText {
            width: parent.width
            text: parent.label
            textStyle: Qv.LabelMedium
            color: Qv.muted
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
    }
    component CardTitle: QvText {
        width: parent.width
        textStyle: Qv.TitleMedium
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    AsyncView {
        anchors.fill: parent
        query: progressCtl.progress
        router: root.router
        loadingView: Component {
            Item {
                BusyIndicator {
                    anchors.centerIn: parent
                    running: true
                    Accessible.name: qsTr("Loading")
                }
            }
        }
        delegate: Component {
            Item {
                Flickable {
                    id: list
                    objectName: "progress-list"
                    anchors.fill: parent
                    contentHeight: column.implicitHeight
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.DragOverBounds
                    clip: true
                    ScrollBar.vertical: ScrollBar {}

                    Column {
                        id: column
                        x: Math.max(16, (list.width - 860) / 2)
                        width: Math.min(list.width - 32, 860)
                        topPadding: 8
                        spacing: 14

                        Loader {
                            objectName: "ielts-card"
                            width: parent.width
                            active: progressCtl.showsIelts
                            visible: active
                            sourceComponent: IeltsProgressCard {
                                ielts: progressCtl.ielts
                                onSetTarget: targetSheet.open()
                            }
                        }
                        EmptyState {
                            objectName: "progress-empty"
                            visible: progressCtl.state === ProgressController.Off || progressCtl.state === ProgressController.NoTests
                            width: parent.width
                            art: "trophy"
                            title: progressCtl.state === ProgressController.Off ? qsTr("Your coaching has not turned this on yet.")
                                                                             : qsTr("Take a test — your progress shows up here.")
                        }
                        Loader {
                            width: parent.width
                            active: progressCtl.state === ProgressController.Body
                            visible: active
                            sourceComponent: Column {
                                id: body
                                readonly property progressEntry entry: progressCtl.body
                                spacing: 14

                                QvText {
                                    text: qsTr("Your tests over time")
                                    textStyle: Qv.TitleLarge
                                    Accessible.role: Accessible.Heading
                                    Accessible.name: text
                                }
                                QvCard {
                                    objectName: "progress-summary"
                                    width: parent.width
                                    padding: 16
                                    Row {
                                        id: numbers
                                        readonly property real quarter: width / 4
                                        Number {
                                            width: numbers.quarter
                                            value: body.entry.taken
                                            label: qsTr("tests taken")
                                        }
                                        Number {
                                            width: numbers.quarter
                                            value: body.entry.averageScore
                                            label: qsTr("average score")
                                        }
                                        Number {
                                            width: numbers.quarter
                                            value: body.entry.averageRank
                                            label: qsTr("average rank")
                                        }
                                        Number {
                                            width: numbers.quarter
                                            value: body.entry.averagePercentile
                                            label: qsTr("average percentile")
                                        }
                                    }
                                }
                                QvCard {
                                    objectName: "trend"
                                    width: parent.width
                                    padding: 18
                                    Column {
                                        spacing: 6
                                        CardTitle {
                                            text: qsTr("Score trend")
                                        }
                                        QvText {
                                            width: parent.width
                                            text: qsTr("Each test: you, the class average and the topper")
                                            textStyle: Qv.BodySmall
                                            color: Qv.muted
                                            wrapMode: Text.Wrap
                                        }
                                        TrendChart {
                                            width: parent.width
                                            points: body.entry.chart
                                            Accessible.name: body.entry.chartSpoken
                                        }
                                    }
                                }
                                QvCard {
                                    objectName: "subjects"
                                    visible: body.entry.subjects.length > 0
                                    width: parent.width
                                    padding: 18
                                    Column {
                                        spacing: 12
                                        CardTitle {
                                            text: qsTr("Subjects")
                                        }
                                        Repeater {
                                            model: body.entry.subjects
                                            delegate: Item {
                                                id: subject
                                                required property subjectTrendEntry modelData
                                                width: parent.width
                                                height: Math.max(subjectTexts.implicitHeight, 28)
                                                Accessible.role: Accessible.StaticText
                                                Accessible.name: modelData.title + ", " + modelData.right + ", " + modelData.score
                                                Column {
                                                    id: subjectTexts
                                                    width: parent.width - bars.width - scorePill.width - 24
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    QvText {
                                                        width: parent.width
                                                        text: subject.modelData.title
                                                        textStyle: Qv.TitleSmall
                                                        elide: Text.ElideRight
                                                        maximumLineCount: 1
                                                        wrapMode: Text.NoWrap
                                                    }
                                                    QvText {
                                                        width: parent.width
                                                        text: subject.modelData.right
                                                        textStyle: Qv.BodySmall
                                                        color: Qv.muted
                                                    }
                                                }
                                                Row {
                                                    id: bars
                                                    anchors.right: scorePill.left
                                                    anchors.rightMargin: 12
                                                    anchors.bottom: parent.verticalCenter
                                                    anchors.bottomMargin: -14
                                                    spacing: 2
                                                    Repeater {
                                                        model: subject.modelData.bars
                                                        delegate: Rectangle {
                                                            required property real modelData
                                                            anchors.bottom: parent.bottom
                                                            width: 6
                                                            height: modelData
                                                            radius: 3
                                                            color: Qt.rgba(Qv.violet.r, Qv.violet.g, Qv.violet.b, 0.75)
                                                        }
                                                    }
                                                }
                                                Pill {
                                                    id: scorePill
                                                    anchors.right: parent.right
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    label: subject.modelData.score
                                                    textColor: subject.modelData.tone
                                                    small: true
                                                }
                                            }
                                        }
                                    }
                                }
                                QvCard {
                                    objectName: "weakest"
                                    width: parent.width
                                    padding: 18
                                    Column {
                                        spacing: 12
                                        CardTitle {
                                            text: qsTr("Your weakest topics")
                                        }
                                        Repeater {
                                            model: body.entry.weakRows
                                            delegate: TopicRow {
                                                required property topicEntry modelData
                                                width: parent.width
                                                entry: modelData
                                            }
                                        }
                                        WeakTopics {
                                            width: parent.width
                                            topics: body.entry.weakBox
                                            onOpenRoute: route => progressCtl.openRoute(route)
                                        }
                                    }
                                }
                                QvCard {
                                    objectName: "recent-tests"
                                    width: parent.width
                                    padding: 18
                                    Column {
                                        spacing: 4
                                        CardTitle {
                                            text: qsTr("Recent tests")
                                        }
                                        Repeater {
                                            model: body.entry.recent
                                            delegate: Pressable {
                                                id: recentRow
                                                required property recentAttemptEntry modelData
                                                objectName: "recent-" + modelData.attemptId
                                                width: parent.width
                                                tappable: true
                                                Accessible.role: Accessible.Button
                                                Accessible.name: modelData.title + ", " + modelData.score
                                                onTapped: progressCtl.openResult(modelData.attemptId)
                                                Item {
                                                    implicitHeight: recentTexts.implicitHeight + 16
                                                    Column {
                                                        id: recentTexts
                                                        y: 8
                                                        width: parent.width - recentScore.width - 40
                                                        QvText {
                                                            width: parent.width
                                                            text: recentRow.modelData.title
                                                            textStyle: Qv.TitleSmall
                                                            elide: Text.ElideRight
                                                            maximumLineCount: 1
                                                            wrapMode: Text.NoWrap
                                                        }
                                                        QvText {
                                                            text: recentRow.modelData.rank
                                                            textStyle: Qv.BodySmall
                                                            color: Qv.muted
                                                        }
                                                    }
                                                    QvText {
                                                        id: recentScore
                                                        anchors.right: chevron.left
                                                        anchors.rightMargin: 4
                                                        anchors.verticalCenter: parent.verticalCenter
                                                        text: recentRow.modelData.score
                                                        textStyle: Qv.TitleSmall
                                                        fontWeight: 800
                                                    }
                                                    Icon {
                                                        id: chevron
                                                        anchors.right: parent.right
                                                        anchors.verticalCenter: parent.verticalCenter
                                                        name: "chevron_right_rounded"
                                                        size: 22
                                                        color: Qv.muted
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                        Item {
                            width: 1
                            height: 40
                        }
                    }
                }
                PullRefresh {
                    flickable: list
                    refreshing: progressCtl.refreshing
                    onRefreshRequested: progressCtl.refresh()
                }
            }
        }
    }

    TargetSheet {
        id: targetSheet
    }
}
