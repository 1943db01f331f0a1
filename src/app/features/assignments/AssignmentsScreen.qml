import QtQuick
import QtQuick.Controls
import Quorvel

// The student's assignments, of one course when the route names it, in
// three tabs: "To do" (by due time), "Submitted" and "Checked". A row opens
// its assignment; a pull asks the list again.
PageScaffold {
    id: root

    property string course
    readonly property alias controller: list

    objectName: "assignmentsScreen"
    title: qsTr("Assignments")
    backTo: "/"

    AssignmentsController {
        id: list
        course: root.course
    }

    AsyncView {
        anchors.fill: parent
        hasValue: list.hasValue
        error: list.error
        retryable: true
        onRetry: list.retry()
        heights: [48, 84, 84, 84]
        router: root.router
        delegate: Component {
            Item {
                Flickable {
                    id: scroller
                    objectName: "assignments-list"
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: body.implicitHeight + 8 + 32
                    clip: true
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.DragOverBounds
                    ScrollBar.vertical: ScrollBar {}

                    Column {
                        id: body
                        y: 8
                        width: scroller.width

                        SegmentedTabs {
                            objectName: "assignments-tabs"
                            x: 20
                            width: Math.min(parent.width - 40, 560)
                            labels: [qsTr("To do", "assignments tab") + " (" + list.counts[0] + ")",
                                qsTr("Submitted", "assignments tab") + " (" + list.counts[1] + ")",
                                qsTr("Checked", "assignments tab") + " (" + list.counts[2] + ")"]
                            index: list.tab
                            onChanged: index => list.tab = index
                        }
                        Item {
                            width: 1
                            height: 14
                        }
                        EmptyState {
                            objectName: "assignments-empty"
                            visible: list.rows.length === 0
                            width: parent.width
                            art: "books"
                            title: [qsTr("Nothing to hand in right now."), qsTr("Nothing waiting for a check."),
                                qsTr("No checked work yet.")][list.tab]
                        }
                        AdaptiveGrid {
                            visible: list.rows.length > 0
                            width: parent.width
                            leftPadding: 20
                            rightPadding: 20
                            gap: 12
                            minTileWidth: 340

                            Repeater {
                                model: list.rows
                                delegate: AssignmentRow {
                                    required property assignmentRow modelData
                                    row: modelData
                                    onOpen: list.open(modelData.assignmentId)
                                }
                            }
                        }
                    }
                }
                PullRefresh {
                    anchors.fill: parent
                    flickable: scroller
                    refreshing: list.refreshing
                    onRefreshRequested: list.refresh()
                }
            }
        }
    }
}
