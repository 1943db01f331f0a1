import QtQuick
import Quorvel

// The tests: the failure of the test list with its retry, and "Coming up"
// with up to four tests (open now, then starting later) as the Tests tab's
// rows; "See all" opens the Tests tab. Nothing shows while the list loads.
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
                visible: root.controller.comingUp.length > 0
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
                    required property testEntry modelData

                    x: 20
                    width: root.width - 40
                    height: row.implicitHeight + 10

                    Entrance {
                        index: entry.index + 3
                        width: parent.width
                        height: row.implicitHeight

                        TestRow {
                            id: row
                            entry: entry.modelData
                            onStart: root.controller.openTest(entry.modelData.testId)
                        }
                    }
                }
            }
        }
    }
}
