import QtQuick
import Quorvel

// The tests: the failure of the test list with its retry, and "Coming up"
// with up to four tests (open now, then starting later); "See all" opens the
// Tests tab. Nothing shows while the list loads.
AsyncView {
    id: root

    required property TodayController controller
    signal tabRequested(int tab)

    height: implicitHeight + (kind === "error" ? 24 : 0)
    query: root.controller.tests
    errorName: "tests-error"
    router: StudentApp.router
    loadingView: Component {
        Item {}
    }
    delegate: Component {
        Column {
            SectionHeader {
                visible: root.controller.comingUp.count > 0
                width: root.width
                leftPadding: 20
                rightPadding: 20
                topPadding: 28
                bottomPadding: 12
                title: qsTr("Coming up")
                actionLabel: qsTr("See all")
                actionKey: "see-all-tests"
                onActionTapped: root.tabRequested(2)
                Accessible.role: Accessible.Heading
                Accessible.name: title
            }
            Repeater {
                model: root.controller.comingUp
                delegate: Item {
                    id: entry
                    required property int index
                    required property string testId
                    required property string title
                    required property int questionCount
                    required property var windowStartAt
                    required property var windowEndAt
                    required property bool canStart

                    x: 20
                    width: root.width - 40
                    height: row.implicitHeight + 10

                    Entrance {
                        index: entry.index + 3
                        width: parent.width
                        height: row.implicitHeight

                        TodayTestRow {
                            id: row
                            testId: entry.testId
                            title: entry.title
                            questionCount: entry.questionCount
                            windowStartAt: entry.windowStartAt
                            windowEndAt: entry.windowEndAt
                            canStart: entry.canStart
                            onOpen: testId => root.controller.openTest(testId)
                        }
                    }
                }
            }
        }
    }
}
