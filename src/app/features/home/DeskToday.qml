import QtQuick
import QtQuick.Controls
import Quorvel

// The Today tab in the desktop layout: a main column (greeting, live
// classes, "To do", the shared cards, lessons to continue, my courses)
// beside a side column (the streak, today's plan, the next exam, the news,
// the shorts) 340 wide from 1100 of width, else 300. A pull refreshes it.
// `tabRequested` asks the home screen for another tab.
Rectangle {
    id: root

    signal tabRequested(int tab)
    readonly property alias controller: today
    readonly property alias desk: deskToday

    objectName: "deskToday"
    color: Qv.canvas

    TodayController {
        id: today
    }
    DeskTodayController {
        id: deskToday
    }

    Flickable {
        id: scroller
        objectName: "todayList"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: body.height + 24 + 40
        boundsBehavior: Flickable.DragOverBounds
        ScrollBar.vertical: ScrollBar {}

        Item {
            id: body
            y: 24
            width: Math.min(scroller.width - 56, 1680)
            x: (scroller.width - width) / 2
            height: Math.max(main.implicitHeight + lower.height, side.implicitHeight)
            readonly property int sideWidth: deskToday.sideWidth(width)

            Column {
                id: main
                width: body.width - body.sideWidth - 20

                DeskGreeting {
                    width: main.width
                    controller: today
                }
                Repeater {
                    model: today.liveClasses
                    DeskLiveRow {
                        width: main.width
                        topInset: 16
                        controller: today
                    }
                }
                DeskTodo {
                    width: main.width
                    controller: deskToday
                }
            }
            // The cards below the first screen come once the first screen
            // shows the tests and the courses, built a piece at a time
            // between frames: they and what they ask the backend for would
            // otherwise hold it back. Anchored under the column rather than
            // in it: a column lays out an empty loader nowhere, and the
            // cards would lie over the first screen until its next layout.
            Loader {
                id: lower
                anchors.top: main.bottom
                width: main.width
                active: today.contentShown
                asynchronous: true
                sourceComponent: Column {
                    CompleteProfileCard {
                        width: main.width
                        leftInset: 0
                        rightInset: 0
                        topInset: 16
                        bottomInset: 0
                    }
                    TeacherFeedbackCard {
                        width: main.width
                        leftInset: 0
                        rightInset: 0
                        topInset: 16
                        bottomInset: 0
                    }
                    ChallengeCard {
                        width: main.width
                        leftInset: 0
                        rightInset: 0
                        topInset: 16
                        bottomInset: 0
                    }
                    HomeBanners {
                        width: main.width
                        topInset: 16
                    }
                    DeskContinue {
                        width: main.width
                        controller: today
                        onSeeAll: root.tabRequested(3)
                    }
                    DeskMyCourses {
                        width: main.width
                        controller: today
                        onSeeAll: root.tabRequested(1)
                    }
                }
            }
            // Until those cards are there the pane is still loading, for
            // whoever waits for it to settle (the screen walk does).
            Item {
                objectName: "loading"
                visible: lower.status !== Loader.Ready
            }
            Column {
                id: side
                objectName: "today-side"
                anchors.right: parent.right
                width: body.sideWidth

                StreakCard {
                    width: side.width
                    light: true
                }
                DeskPlan {
                    width: side.width
                }
                DeskExam {
                    width: side.width
                }
                DeskNewsCard {
                    width: side.width
                }
                ShortsHomeStrip {
                    width: side.width
                    topPadding: 8
                }
            }
        }
    }

    // A test's "To do" row opens as every list of tests does: a test not
    // yet started is asked about before its attempt opens.
    Connections {
        target: deskToday
        function onTestOpened(testId: string) {
            today.openTest(testId);
        }
    }
    StartSheet {
        id: startSheet
        test: today.asked
        onConfirmed: testId => today.startTest(testId)
    }
    Connections {
        target: today
        function onStartAsked() {
            startSheet.open();
        }
    }

    PullRefresh {
        anchors.fill: parent
        flickable: scroller
        refreshing: today.refreshing
        onRefreshRequested: today.refresh()
    }
}
