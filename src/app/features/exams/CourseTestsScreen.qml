import QtQuick
import QtQuick.Controls
import Quorvel

// A course's online test series ("/course/:courseId/tests"): type chips when
// the course has several types, one card per series that opens to its
// tests, and the course's other tests.
PageScaffold {
    id: root

    required property string courseId
    readonly property alias controller: course

    function openTest(entry) {
        if (entry.inProgress)
            course.openTest(entry.testId);
        else
            startSheet.ask(entry);
    }

    objectName: "courseTestsScreen"
    title: qsTr("Online test series")
    backTo: "/"

    CourseTestsController {
        id: course
        courseId: root.courseId
    }

    AsyncView {
        anchors.fill: parent
        query: course.tests
        heights: [96, 96, 96]
        router: root.router
        delegate: Component {
            Item {
                Flickable {
                    id: list
                    objectName: "course-tests-list"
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
                        spacing: 12

                        QvText {
                            objectName: "course-title"
                            visible: course.courseTitle !== ""
                            width: parent.width
                            text: course.courseTitle
                            textStyle: Qv.BodySmall
                            color: Qv.muted
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            wrapMode: Text.NoWrap
                        }
                        Flickable {
                            objectName: "series-types"
                            visible: course.chips.length > 0
                            width: parent.width
                            height: visible ? 52 : 0
                            contentWidth: chipRow.implicitWidth
                            flickableDirection: Flickable.HorizontalFlick
                            clip: true
                            Row {
                                id: chipRow
                                spacing: 8
                                anchors.verticalCenter: parent.verticalCenter
                                Repeater {
                                    model: course.chips
                                    delegate: BandChip {
                                        required property seriesChip modelData
                                        objectName: "chip-" + modelData.code
                                        label: modelData.label
                                        selected: course.filter === modelData.code
                                        onPicked: course.filter = modelData.code
                                    }
                                }
                            }
                        }
                        Repeater {
                            model: course.series
                            delegate: SeriesCard {
                                required property seriesEntry modelData
                                width: column.width
                                entry: modelData
                                onToggle: course.toggle(modelData.id)
                                onStart: test => root.openTest(test)
                                onOpenResult: attemptId => course.openResult(attemptId)
                            }
                        }
                        SectionHeader {
                            visible: course.others.length > 0
                            width: parent.width
                            topPadding: 8
                            title: qsTr("Other tests")
                        }
                        Repeater {
                            model: course.others
                            delegate: TestLine {
                                required property testEntry modelData
                                width: column.width
                                entry: modelData
                                onStart: root.openTest(modelData)
                                onOpenResult: course.openResult(modelData.latestAttemptId)
                            }
                        }
                        EmptyState {
                            objectName: "course-tests-empty"
                            visible: course.nothing
                            width: parent.width
                            art: "books"
                            title: qsTr("Online test series")
                            body: qsTr("No tests for this course yet.")
                        }
                        Item {
                            width: 1
                            height: 40
                        }
                    }
                }
                PullRefresh {
                    flickable: list
                    refreshing: course.refreshing
                    onRefreshRequested: course.refresh()
                }
            }
        }
    }

    StartSheet {
        id: startSheet
        onConfirmed: testId => course.openTest(testId)
    }
}
