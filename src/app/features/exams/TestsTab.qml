import QtQuick
import QtQuick.Controls
import Quorvel

// The Tests tab of the home screen: the performance header, the live tests
// running now, then the open, upcoming or done tests, with pull to refresh. A new attempt is confirmed
// on the start sheet first; an attempt in progress resumes at once.
Item {
    id: root

    readonly property alias controller: tab

    function openTest(entry) {
        if (entry.inProgress)
            tab.openTest(entry.testId);
        else
            startSheet.ask(entry);
    }

    // The desktop build on a wide window has a layout of its own.
    readonly property bool desk: Adaptive.desktopLayout && Adaptive.isWide

    objectName: "testsTab"

    TestsTabController {
        id: tab
    }

    Loader {
        anchors.fill: parent
        active: root.desk
        sourceComponent: TestsDesk {
            controller: tab
            onOpenTest: entry => root.openTest(entry)
        }
    }

    Flickable {
        id: list
        objectName: "tests-list"
        anchors.fill: parent
        visible: !root.desk
        contentHeight: column.implicitHeight
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            width: list.width
            spacing: 16

            TestsSnapshot {
                width: parent.width
                snapshot: tab.snapshot
                onOpenProgress: tab.openProgress()
            }
            // The column's spacing is the room above it.
            LiveNowTests {
                width: parent.width
                leftPadding: 20
                rightPadding: 20
            }
            SegmentedTabs {
                objectName: "tests-groups"
                x: 16
                width: parent.width - 32
                labels: tab.groupLabels
                index: tab.group
                onChanged: index => tab.group = index
            }
            AsyncView {
                x: 16
                width: parent.width - 32
                query: tab.tests
                heights: [150, 150]
                router: StudentApp.router
                delegate: Component {
                    Item {
                        implicitHeight: groupView.implicitHeight
                        Loader {
                            id: groupView
                            objectName: "tests-group-" + tab.group
                            width: parent.width
                            sourceComponent: [openGroup, upcomingGroup, doneGroup][tab.group]
                            opacity: 1
                            onSourceComponentChanged: fade.restart()
                            NumberAnimation {
                                id: fade
                                target: groupView
                                property: "opacity"
                                from: 0
                                to: 1
                                duration: 320
                            }
                        }
                    }
                }
            }
            NavClearance {}
        }
    }
    PullRefresh {
        visible: !root.desk
        flickable: list
        refreshing: tab.refreshing
        onRefreshRequested: tab.refresh()
    }

    Component {
        id: openGroup
        Column {
            spacing: 14
            EmptyState {
                objectName: "tests-none"
                visible: tab.open.length === 0 && tab.unavailable.length === 0
                width: parent.width
                art: "trophy"
                title: qsTr("No tests for you yet.")
                body: qsTr("Your coaching will assign tests to you.")
            }
            EmptyState {
                objectName: "tests-caught-up"
                visible: tab.open.length === 0 && tab.unavailable.length > 0
                width: parent.width
                art: "trophy"
                title: qsTr("You're all caught up")
                compact: true
            }
            AdaptiveGrid {
                width: parent.width
                gap: 14
                Repeater {
                    model: tab.open
                    delegate: Entrance {
                        required property testEntry modelData
                        TestCard {
                            entry: modelData
                            onStart: root.openTest(modelData)
                        }
                    }
                }
            }
            SectionHeader {
                visible: tab.unavailable.length > 0
                width: parent.width
                title: qsTr("Not available")
            }
            AdaptiveGrid {
                width: parent.width
                gap: 12
                Repeater {
                    model: tab.unavailable
                    delegate: Entrance {
                        required property testEntry modelData
                        TestRow {
                            entry: modelData
                            onStart: root.openTest(modelData)
                        }
                    }
                }
            }
        }
    }
    Component {
        id: upcomingGroup
        Column {
            EmptyState {
                objectName: "tests-nothing-scheduled"
                visible: tab.upcoming.length === 0
                width: parent.width
                art: "calendar"
                title: qsTr("Nothing scheduled")
                body: qsTr("Upcoming tests show here before they open.")
            }
            AdaptiveGrid {
                width: parent.width
                gap: 12
                Repeater {
                    model: tab.upcoming
                    delegate: Entrance {
                        required property testEntry modelData
                        TestRow {
                            entry: modelData
                            onStart: root.openTest(modelData)
                        }
                    }
                }
            }
        }
    }
    Component {
        id: doneGroup
        Column {
            spacing: 14
            EmptyState {
                objectName: "tests-no-results"
                visible: tab.done.length === 0
                width: parent.width
                art: "trophy"
                title: qsTr("No results yet")
                body: qsTr("Take a test and your results will show here.")
            }
            QvCard {
                objectName: "score-trend"
                visible: tab.done.length > 0 && tab.snapshot.chartValues.length >= 2
                width: parent.width
                padding: 18
                Column {
                    spacing: 6
                    Overline {
                        text: qsTr("Score trend")
                    }
                    QvText {
                        text: tab.snapshot.chartHeading
                        textStyle: Qv.TitleMedium
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    ScoreChart {
                        width: parent.width
                        chartHeight: 150
                        values: tab.snapshot.chartValues
                        labels: tab.snapshot.chartLabels
                    }
                }
            }
            AdaptiveGrid {
                width: parent.width
                gap: 10
                Repeater {
                    model: tab.done
                    delegate: Entrance {
                        required property attemptEntry modelData
                        AttemptTile {
                            entry: modelData
                            onOpen: tab.openResult(modelData.attemptId)
                        }
                    }
                }
            }
        }
    }

    StartSheet {
        id: startSheet
        onConfirmed: testId => tab.openTest(testId)
    }
}
