import QtQuick
import QtQuick.Controls
import Quorvel

// How often the student attended class: the figures over all batches, a
// month calendar of the marks, and the latest classes as rows.
PageScaffold {
    id: root

    readonly property alias controller: attendance

    objectName: "attendanceScreen"
    title: qsTr("Attendance")

    AttendanceController {
        id: attendance
    }

    AsyncView {
        anchors.fill: parent
        query: attendance
        heights: [180, 320]
        router: root.router
        emptyView: Component {
            EmptyState {
                objectName: "attendance-empty"
                art: "calendar"
                title: qsTr("No classes marked yet")
                body: qsTr("Your attendance shows here once your teacher marks it.")
            }
        }
        delegate: Component {
            Flickable {
                id: scroller
                objectName: "attendance-list"
                contentWidth: width
                contentHeight: body.implicitHeight + 8 + 32
                clip: true
                flickableDirection: Flickable.VerticalFlick
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                Column {
                    id: body
                    x: 20
                    y: 8
                    width: scroller.width - 40
                    spacing: 16

                    Entrance {
                        index: 0
                        width: body.width
                        AttendanceSummaryCard {
                            controller: root.controller
                        }
                    }
                    Entrance {
                        index: 1
                        width: body.width
                        AttendanceCalendar {
                            controller: root.controller
                        }
                    }
                    SectionHeader {
                        width: body.width
                        visible: root.controller.rows.length > 0
                        title: qsTr("Recent classes")
                    }
                    AdaptiveGrid {
                        width: body.width
                        gap: 10
                        minTileWidth: 340

                        Repeater {
                            model: root.controller.rows
                            delegate: Item {
                                id: slot
                                required property attendanceClassRow modelData
                                required property int index

                                implicitHeight: rowEntrance.implicitHeight

                                // After the summary and the calendar.
                                Entrance {
                                    id: rowEntrance
                                    width: slot.width
                                    index: slot.index + 2

                                    AttendanceClassTile {
                                        row: slot.modelData
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
